#include "Controller/ResourceController.h"

std::string ResourceController::getAlliancePrivilegeIcon(int rank) {
    if (rank < 1 || rank > 5) rank = 1;
    return "icon_rank_" + std::to_string(rank);
}

std::string ResourceController::getResourceBuffIcon(int type) {
    static const char* const kIcons[] = {"wood_icon", "iron_icon", "food_icon", "silver_icon", "stone_icon", "gold_icon"};
    if (type < 1 || type > 6) return "";
    return kIcons[type - 1];
}

std::string ResourceController::getVipRankIcon(int level) { return "vip_rank_" + std::to_string(level); }

std::string ResourceController::getQualityBackground(int colour) { return "icon_bg" + std::to_string(colour + 1); }
