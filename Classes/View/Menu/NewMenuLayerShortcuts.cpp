// The deep-link actions the HUD's enter check opens a screen for. The table
// is filled once and never changed. The quest, watchtower, prison, hero,
// alliance gift and city buff actions join it with their screens.

#include <functional>
#include <string>
#include <unordered_map>

#include "Data/Alliance/AllianceDataManager.h"
#include "View/Lord/NewLordInfoLayer.h"
#include "View/MainScene.h"
#include "View/Menu/NewMenuLayer.h"

namespace {

bool inAlliance() {
    AllianceDataManager* alliance = AllianceDataManager::getInstance();
    return alliance != nullptr && alliance->hasAlliance();
}

using ShortcutTable = std::unordered_map<std::string, std::function<void(MainScene*)>>;

const ShortcutTable& showUIFuncs() {
    static const ShortcutTable table = {
        // What the bridge answers when there is no deep link.
        {"city", [](MainScene*) {}},
        {"alliance_home", [](MainScene* scene) { scene->showAllianceLayerFromBottom(true); }},
        {"alliance_shop",
         [](MainScene* scene) {
             if (inAlliance()) scene->showNewAllianceShopLayer();
         }},
        {"vip", [](MainScene* scene) { scene->showVipLayer(); }},
        {"mail", [](MainScene* scene) { scene->showMailLayerFromBottom(); }},
        {"profile",
         [](MainScene* scene) {
             if (scene->getNewLordInfoLayer() != nullptr) scene->showNewLordInfoLayer();
         }},
    };
    return table;
}

}  // namespace

bool runShortcutAction(const std::string& action, MainScene* scene) {
    if (scene == nullptr) return false;
    const ShortcutTable& table = showUIFuncs();
    auto it = table.find(action);
    if (it == table.end()) return false;
    it->second(scene);
    return true;
}
