#pragma once
// Stand-in for the resource controller: the alliance rank icon and the
// resources' boost and small icon names.

#include <string>

class ResourceController {
public:
    ResourceController() = delete;

    // "icon_rank_<rank>" for ranks 1 to 5, "icon_rank_1" otherwise.
    static std::string getAlliancePrivilegeIcon(int rank);
    // "vip_rank_<level>".
    static std::string getVipRankIcon(int level) { return "vip_rank_" + std::to_string(level); }
    // 1 "wood_icon", 2 "iron_icon", 3 "food_icon", 4 "silver_icon", 5
    // "stone_icon", 6 "gold_icon"; "" for any other type.
    static std::string getResourceBuffIcon(int type);
    // The small icons of the world's resource kinds (1 wood, 2 iron, 3 food,
    // 4 silver, 5 stone, 6 gold), the same names; and of gems.
    static std::string getResourceSmallIcon(int type) { return getResourceBuffIcon(type); }
    static std::string getDiamondSmallIcon() { return "gold_icon"; }
};
