/*
 * Turns plain numbers into picture and track names, by table lookup for resources and by joining
 * strings for ranks, levels and qualities. The names are only built here and not looked up among
 * the loaded pictures.
 */
#include "Controller/ResourceController.h"

#include <map>
#include <memory>
#include <new>

#include "core/ProcessInstance.h"
#include "View/MainScene.h"
#include "View/UIManager.h"

namespace {

std::string fromTable(const std::map<int, std::string>& table, int type) {
    const auto found = table.find(type);
    return found != table.end() ? found->second : std::string();
}

const std::map<int, std::string> kSmallIcons{{1, "wood_icon"},   {2, "iron_icon"},  {3, "food_icon"},
                                             {4, "silver_icon"}, {5, "stone_icon"}, {6, "gold_icon"}};
// A copy of kSmallIcons, which must stay above it: objects of one file are initialised in the
// order they are defined.
const std::map<int, std::string> kBuffIcons = kSmallIcons;
}  // namespace

ResourceController* ResourceController::getInstance() {
    return engine::process_instance::once<ResourceController>([] { return new (std::nothrow) ResourceController(); });
}

std::string ResourceController::getAlliancePrivilegeIcon(int rank) {
    // Ranks 0 and 6 both become 1.
    if (rank < 1 || rank > 5) rank = 1;
    return "icon_rank_" + std::to_string(rank);
}

std::string ResourceController::getResourceBuffIcon(int type) { return fromTable(kBuffIcons, type); }

std::string ResourceController::getResourceSmallIcon(int type) { return fromTable(kSmallIcons, type); }

std::string ResourceController::getVipRankIcon(int level) { return "vip_rank_" + std::to_string(level); }

// Frames are numbered one above the quality, so quality 0 gives "icon_bg1".
std::string ResourceController::getQualityBackground(int quality) { return "icon_bg" + std::to_string(quality + 1); }

std::string ResourceController::getEventRankIcon(int rank) { return "rank" + std::to_string(rank) + "_icon"; }

std::string ResourceController::getBackgroundMusic() {
    const MainScene* scene = mainScene();
    // The null test comes first, so the mode is read only from a scene that exists.
    if (scene == nullptr || scene->getSceneMode() == MainScene::City) return "audio/city.mp3";
    return "audio/world.mp3";
}
