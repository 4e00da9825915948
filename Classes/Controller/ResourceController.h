#pragma once
// The names every screen uses for the small pictures and the music of game
// concepts: resource, diamond, VIP, alliance rank, quality and event rank
// icons, and the background track of the main scene's mode. Stateless: the
// operations are static, so callers may use them with or without the
// process-wide instance.
//
// Use: ResourceController::getInstance()->getVipRankIcon(3)  // "vip_rank_3"
// GL thread for the scene's music; the icon names read constant tables only. No lock.

#include <string>

#include "base/RefCounted.h"

class ResourceController : public engine::RefCounted {
public:
    // Made once on first call (then init); null only when it could not be
    // allocated.
    static ResourceController* getInstance();

    ResourceController(const ResourceController&) = delete;
    ResourceController& operator=(const ResourceController&) = delete;

    bool init() { return true; }

    // "icon_rank_<rank>" for ranks 1 to 5, "icon_rank_1" otherwise.
    static std::string getAlliancePrivilegeIcon(int rank);
    // "vip_rank_<level>".
    static std::string getVipRankIcon(int level);
    // The quality frame: "icon_bg<quality + 1>".
    static std::string getQualityBackground(int quality);
    // "rank<rank>_icon".
    static std::string getEventRankIcon(int rank);
    // 1 "wood_icon", 2 "iron_icon", 3 "food_icon", 4 "silver_icon", 5
    // "stone_icon", 6 "gold_icon"; "" for any other type.
    static std::string getResourceBuffIcon(int type);
    // The same names for the small icons.
    static std::string getResourceSmallIcon(int type);
    static std::string getDiamondSmallIcon() { return "gold_icon"; }
    // "audio/city.mp3" in the city and without a main scene, else
    // "audio/world.mp3" (world, kingdom and server maps).
    static std::string getBackgroundMusic();

private:
    ResourceController() = default;
};
