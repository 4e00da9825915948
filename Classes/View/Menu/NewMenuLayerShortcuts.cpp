// The deep-link actions the HUD's enter check opens a screen for. The table
// is filled once and never changed; an action it lacks does nothing.

#include <functional>
#include <string>
#include <unordered_map>

#include "Controller/BuildingController.h"
#include "Controller/HeroController.h"
#include "Controller/ItemController.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/GameUser.h"
#include "View/Lord/NewLordInfoLayer.h"
#include "View/MainScene.h"
#include "View/Menu/MenuShortcuts.h"
#include "View/Menu/NewMenuLayer.h"
#include "View/Task/TaskLayer.h"
#include "View/Task/TickTaskLayer.h"

namespace {

// A missing manager or member record counts as no privilege, so the gift screen stays closed until
// the member data is there.
bool hasAllianceGiftPrivilege() {
    AllianceDataManager* alliance = AllianceDataManager::getInstance();
    const std::shared_ptr<AllianceMemberInfo> member = alliance != nullptr ? alliance->getMemberInfo() : nullptr;
    return member != nullptr && member->hasPrivilege(shortcut::kAllianceGiftPrivilege);
}

// Without a user this gives an empty id, which the hero and profile actions then pass on as it is.
std::string ownUserId() {
    GameUser* user = GameUser::getInstance();
    return user != nullptr ? user->getId() : std::string();
}

// The scene must not be null; runShortcutAction has checked that before any action runs. The fetch
// for the wanted kind is started before the layer is shown.
void openTickTasks(MainScene* scene, int kind) {
    TickTaskLayer* layer = scene->getTickTaskLayer();
    if (layer == nullptr) return;
    layer->fetchAndUpdate(kind);
    scene->showTickTaskLayer();
}

void openBuilding(int type) {
    if (BuildingController* buildings = BuildingController::getInstance()) buildings->showBuildingLayer(type);
}

using ShortcutTable = std::unordered_map<std::string, std::function<void(MainScene*)>>;

const ShortcutTable& showUIFuncs() {
    // Built on the first call and kept. The actions capture nothing and get the scene as an
    // argument, so the table never holds on to a scene that has since been replaced.
    static const ShortcutTable table = {
        // What the bridge answers when there is no deep link.
        {"city", [](MainScene*) {}},
        {"city_quest",
         [](MainScene* scene) {
             TaskLayer* layer = scene->getTaskLayer();
             if (layer == nullptr) return;
             layer->updateTask();
             scene->showTaskLayer();
         }},
        {"daily_quest", [](MainScene* scene) { openTickTasks(scene, shortcut::kDailyTasks); }},
        {"alliance_quest",
         [](MainScene* scene) {
             // For a player without an alliance nothing opens, yet runShortcutAction still answers
             // true, because the action itself is known.
             if (AllianceDataManager::isMember()) openTickTasks(scene, shortcut::kAllianceTasks);
         }},
        {"vip_quest", [](MainScene* scene) { openTickTasks(scene, shortcut::kVipTasks); }},
        {"watchtower", [](MainScene*) { openBuilding(shortcut::kWatchtowerType); }},
        {"prison", [](MainScene*) { openBuilding(shortcut::kPrisonType); }},
        {"hero",
         [](MainScene*) {
             if (HeroController* heroes = HeroController::getInstance()) heroes->openHeroInfoLayer(ownUserId());
         }},
        {"alliance_home", [](MainScene* scene) { scene->showAllianceLayerFromBottom(true); }},
        {"alliance_shop",
         [](MainScene* scene) {
             if (AllianceDataManager::isMember()) scene->showNewAllianceShopLayer();
         }},
        {"alliance_gifts",
         [](MainScene* scene) {
             // Membership alone is not enough here: the member's own privilege is tested too, and
             // only after membership holds.
             if (AllianceDataManager::isMember() && hasAllianceGiftPrivilege()) scene->showNewAllianceGiftLayer();
         }},
        {"vip", [](MainScene* scene) { scene->showVipLayer(); }},
        {"citybuff",
         [](MainScene*) {
             if (ItemController* items = ItemController::getInstance()) items->openCityBuffLayer();
         }},
        {"mail", [](MainScene* scene) { scene->showMailLayerFromBottom(); }},
        {"profile",
         [](MainScene* scene) {
             NewLordInfoLayer* layer = scene->getNewLordInfoLayer();
             if (layer == nullptr) return;
             layer->updateLordInfo(ownUserId());
             scene->showNewLordInfoLayer();
         }},
    };
    return table;
}

}  // namespace

// The result says whether the action is known, not whether a screen opened. "city" gives true and
// opens nothing; a name outside the table, or a null scene, gives false. Names must match exactly,
// including case.
bool runShortcutAction(const std::string& action, MainScene* scene) {
    if (scene == nullptr) return false;
    const ShortcutTable& table = showUIFuncs();
    auto it = table.find(action);
    if (it == table.end()) return false;
    it->second(scene);
    return true;
}
