/*
 * Fills the table of functions through which the queue panel reaches the managers, the quest and
 * building data and the screens. One helper assigns a default lambda to each entry; the accessor
 * builds the single shared table on first use, and the reset writes the defaults back into that
 * same table. The lambdas capture nothing and look up their manager, controller or scene when
 * called, so the table can be built before those exist. Where a looked-up singleton or screen is
 * tested and found null, the entry does nothing or returns a fixed fallback.
 */
#include "View/Menu/Queue/QueuePanelServices.h"

#include <string>

#include "Constants/CommonUtils.h"
#include "Controller/ItemController.h"
#include "Data/Battle/HospitalQueue.h"
#include "Data/Battle/TrainingQueue.h"
#include "Data/Battle/TrapQueue.h"
#include "Data/Building/Building.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/GameUser.h"
#include "Data/Quest/QuestDataManager.h"
#include "Data/Queue/ResearchQueue.h"
#include "Data/World/MarchQueue.h"
#include "Logic/Alliance/AllianceManager.h"
#include "Logic/Battle/BattleManager.h"
#include "Logic/Battle/Validator/SoldierRecoverCompleteValidator.h"
#include "Logic/Building/BuildingConstants.h"
#include "Logic/Building/Validator/BuildingCompleteValidator.h"
#include "Logic/Equipment/EquipmentManager.h"
#include "View/Building/NewBuildingUpgradeLayer.h"
#include "View/Item/ItemPurchaseLayer.h"
#include "View/MainScene.h"
#include "View/Menu/NewMenuLayer.h"
#include "View/UIManager.h"
#include "Logic/User/UserManager.h"
#include "Logic/World/WorldManager.h"
#include "Controller/WorldController.h"
#include "base/Log.h"
#include "base/Value.h"
#include "core/NotificationCenter.h"

namespace {

// Every function member of the struct is assigned here. A new member needs a line here too:
// without one it stays an empty std::function, which throws when called, and a replacement made by
// a test would survive reset().
void setDefaults(QueuePanelServices& s) {
    s.completeResearch = [](int techId, int queueId) {
        if (UserManager* users = UserManager::getInstance()) users->doResearchComplete(techId, queueId);
    };
    s.completeForge = [] {
        if (EquipmentManager* equipment = EquipmentManager::getInstance()) equipment->doForgeEquipmentComplete();
    };
    s.completeTraining = [](int queueId) {
        if (BattleManager* battle = BattleManager::getInstance()) battle->doSoldierTrainingComplete(queueId);
    };
    // The battle manager checks it first and posts its refusal.
    s.completeHospital = [](int queueId) {
        if (BattleManager* battle = BattleManager::getInstance()) battle->doSoldierRecoverComplete(queueId);
    };
    s.completeTrap = [](int queueId) {
        if (BattleManager* battle = BattleManager::getInstance()) battle->doTrapTrainingComplete(queueId);
    };
    s.completeMarch = [](int queueId) {
        if (WorldManager* world = WorldManager::getInstance()) world->doMarchComplete(queueId);
    };
    s.completeTask = [](int questId) {
        if (UserManager* users = UserManager::getInstance()) users->doDailyQuestCompleted(questId);
    };
    // A new validator is made for each call, so no queue id or result carries over from an earlier
    // check. Quiet mode is set before validate() because this entry only answers yes or no.
    s.canCompleteBuilding = [](int queueId) {
        BuildingCompleteValidator validator;
        validator.setQueueId(queueId);
        validator.setQuiet(true);
        return validator.validate();
    };
    s.canCompleteHospital = [](int queueId) {
        SoldierRecoverCompleteValidator validator;
        validator.setQueueId(queueId);
        validator.setQuiet(true);
        return validator.validate();
    };
    s.callAllianceHelp = [](int queueType, int queueId) {
        if (AllianceManager* alliance = AllianceManager::getInstance()) alliance->doCallAllianceHelp(queueType, queueId);
    };
    s.recallMarch = [](int queueId) {
        if (WorldManager* world = WorldManager::getInstance()) world->doMarchRecall(queueId);
    };
    s.goToMap = [](const std::shared_ptr<MarchQueue>& march) {
        WorldController* world = WorldController::getInstance();
        if (march && world != nullptr) world->goToMap(*march);
    };
    s.goToAllianceWar = [](const std::shared_ptr<MarchQueue>& march) {
        // Only a march rallied by its leader or a member has a war to open; a null march or one in
        // another state posts nothing.
        if (!march || !(march->isTeamRalliedByLeader() || march->isTeamRalliedByMember())) {
            return;
        }
        // The map lives in this call's stack frame and is passed by pointer, so an observer may
        // use it only while the post is running and must copy what it keeps.
        engine::ValueMap war{{"war_id", march->getWarId()}};
        engine::NotificationCenter::getInstance().postNotification("ui_alliance_war_detail_show", &war);
    };
    // The world map has no background layer yet.
    s.worldMapReady = [] { return false; };
    s.timedTasks = [](int kind) {
        std::vector<QueueTimedTask> tasks;
        QuestDataManager* quests = QuestDataManager::getInstance();
        // Kinds outside 8 to 10 give an empty list. The quest data counts its types from 0, so the
        // subtraction below turns DailyTask 8 into 0, AllianceTask 9 into 1 and VipTask 10 into 2.
        if (quests == nullptr || kind < QueuePanelServices::DailyTask || kind > QueuePanelServices::VipTask) return tasks;
        for (const auto& entry : quests->getQuestsOfType(kind - QueuePanelServices::DailyTask)) {
            if (!entry.second) continue;
            const DailyQuestData& task = *entry.second;
            // The values follow the field order of QueueTimedTask. The last three share one type,
            // so swapping them would still compile and give wrong times.
            tasks.push_back({task.getId(), task.getStatus(), task.getStartTime(), task.getEndTime(),
                             task.getReducedTime()});
        }
        return tasks;
    };
    s.recommendQuests = [] {
        std::vector<int> ids;
        QuestDataManager* quests = QuestDataManager::getInstance();
        if (quests == nullptr) return ids;
        for (const auto& quest : quests->getRecommendQuests()) {
            if (quest) ids.push_back(quest->getId());
        }
        return ids;
    };
    s.hasBuilding = [](int buildingType) { return Building::getHighestLevelBuilding(buildingType) != nullptr; };
    // The return type is written out because the two returns, a shared_ptr and nullptr, would
    // otherwise deduce different types. Buildings with status -1 are passed over, and the first
    // match in the map's order wins.
    s.getBuilding = [](int buildingType, int level) -> std::shared_ptr<Building> {
        for (const auto& entry : BuildingDataManager::getInstance()->getBuildings()) {
            const std::shared_ptr<Building>& building = entry.second;
            if (building && building->getStatus() != -1 && building->getItemId() == buildingType &&
                building->getLevel() == level) {
                return building;
            }
        }
        return nullptr;
    };
    s.showBuildingLayer = [](const std::shared_ptr<Building>& building) {
        if (MainScene* scene = mainScene()) scene->showNewBuildingLayer(building);
    };
    s.hasItem = [](int itemId) {
        ItemController* items = ItemController::getInstance();
        return items != nullptr && items->hasItem(itemId);
    };
    s.updatePurchaseItems = [](int purchaseKind) {
        MainScene* scene = mainScene();
        ItemPurchaseLayer* purchase = scene != nullptr ? scene->getItemPurchaseLayer() : nullptr;
        if (purchase != nullptr) purchase->updatePurchaseItems(purchaseKind);
    };
    s.updateConstruction = [](int lotId, int buildingType) {
        MainScene* scene = mainScene();
        NewBuildingUpgradeLayer* screen = scene != nullptr ? scene->getNewBuildingUpgradeLayer() : nullptr;
        if (screen != nullptr) screen->updateConstruction(lotId, buildingType);
    };
    s.showWorldMapAllMenu = [] {
        MainScene* scene = mainScene();
        NewMenuLayer* hud = scene != nullptr ? scene->getMenuLayer() : nullptr;
        // With no scene or HUD the answer is true, unlike the map mode test below, which answers
        // false without a scene.
        return hud == nullptr || hud->isShowWorldMapAllMenu();
    };
    s.kingdomOrServerMapMode = [] {
        MainScene* scene = mainScene();
        if (scene == nullptr) return false;
        const MainScene::SceneMode mode = scene->getSceneMode();
        return mode == MainScene::KingdomMap || mode == MainScene::ServerMap;
    };
}

}  // namespace

QueuePanelServices& QueuePanelServices::get() {
    // The lambda runs once, on the first call, and the object then lives until the program ends,
    // so callers may hold the reference.
    static QueuePanelServices services = [] {
        QueuePanelServices s;
        setDefaults(s);
        return s;
    }();
    return services;
}

// Assigns into the existing object, so references obtained earlier from get() see the defaults
// again.
void QueuePanelServices::reset() { setDefaults(get()); }
