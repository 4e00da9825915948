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

namespace shortcut {

Hooks defaultHooks() {
    Hooks defaults;
    defaults.updateTask = [](TaskLayer* layer) {
        if (layer != nullptr) layer->updateTask();
    };
    defaults.fetchTickTasks = [](TickTaskLayer* layer, int kind) {
        if (layer != nullptr) layer->fetchAndUpdate(kind);
    };
    defaults.updateLordInfo = [](NewLordInfoLayer* layer, const std::string& userId) {
        if (layer != nullptr) layer->updateLordInfo(userId);
    };
    defaults.openHeroInfo = [](const std::string& userId) {
        if (HeroController* heroes = HeroController::getInstance()) heroes->openHeroInfoLayer(userId);
    };
    defaults.openCityBuff = [] {
        if (ItemController* items = ItemController::getInstance()) items->openCityBuffLayer();
    };
    defaults.hasAlliancePrivilege = [](int functionId) {
        AllianceDataManager* alliance = AllianceDataManager::getInstance();
        const std::shared_ptr<AllianceMemberInfo> member = alliance != nullptr ? alliance->getMemberInfo() : nullptr;
        return member != nullptr && member->hasPrivilege(functionId);
    };
    return defaults;
}

Hooks& hooks() {
    static Hooks current = defaultHooks();
    return current;
}

}  // namespace shortcut

namespace {

bool inAlliance() {
    AllianceDataManager* alliance = AllianceDataManager::getInstance();
    return alliance != nullptr && alliance->hasAlliance();
}

std::string ownUserId() {
    GameUser* user = GameUser::getInstance();
    return user != nullptr ? user->getId() : std::string();
}

void openTickTasks(MainScene* scene, int kind) {
    TickTaskLayer* layer = scene->getTickTaskLayer();
    if (layer == nullptr) return;
    if (shortcut::hooks().fetchTickTasks) shortcut::hooks().fetchTickTasks(layer, kind);
    scene->showTickTaskLayer();
}

void openBuilding(int type) {
    if (BuildingController* buildings = BuildingController::getInstance()) buildings->showBuildingLayer(type);
}

using ShortcutTable = std::unordered_map<std::string, std::function<void(MainScene*)>>;

const ShortcutTable& showUIFuncs() {
    static const ShortcutTable table = {
        // What the bridge answers when there is no deep link.
        {"city", [](MainScene*) {}},
        {"city_quest",
         [](MainScene* scene) {
             TaskLayer* layer = scene->getTaskLayer();
             if (layer == nullptr) return;
             if (shortcut::hooks().updateTask) shortcut::hooks().updateTask(layer);
             scene->showTaskLayer();
         }},
        {"daily_quest", [](MainScene* scene) { openTickTasks(scene, shortcut::kDailyTasks); }},
        {"alliance_quest",
         [](MainScene* scene) {
             if (inAlliance()) openTickTasks(scene, shortcut::kAllianceTasks);
         }},
        {"vip_quest", [](MainScene* scene) { openTickTasks(scene, shortcut::kVipTasks); }},
        {"watchtower", [](MainScene*) { openBuilding(shortcut::kWatchtowerType); }},
        {"prison", [](MainScene*) { openBuilding(shortcut::kPrisonType); }},
        {"hero",
         [](MainScene*) {
             if (shortcut::hooks().openHeroInfo) shortcut::hooks().openHeroInfo(ownUserId());
         }},
        {"alliance_home", [](MainScene* scene) { scene->showAllianceLayerFromBottom(true); }},
        {"alliance_shop",
         [](MainScene* scene) {
             if (inAlliance()) scene->showNewAllianceShopLayer();
         }},
        {"alliance_gifts",
         [](MainScene* scene) {
             const auto& allowed = shortcut::hooks().hasAlliancePrivilege;
             if (inAlliance() && allowed && allowed(shortcut::kAllianceGiftPrivilege)) {
                 scene->showNewAllianceGiftLayer();
             }
         }},
        {"vip", [](MainScene* scene) { scene->showVipLayer(); }},
        {"citybuff",
         [](MainScene*) {
             if (shortcut::hooks().openCityBuff) shortcut::hooks().openCityBuff();
         }},
        {"mail", [](MainScene* scene) { scene->showMailLayerFromBottom(); }},
        {"profile",
         [](MainScene* scene) {
             NewLordInfoLayer* layer = scene->getNewLordInfoLayer();
             if (layer == nullptr) return;
             if (shortcut::hooks().updateLordInfo) shortcut::hooks().updateLordInfo(layer, ownUserId());
             scene->showNewLordInfoLayer();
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
