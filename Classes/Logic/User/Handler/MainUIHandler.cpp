/*
 * Splits one push into its parts and passes each to its store. Queues come first, then tips, and
 * each part has its own kind check, so a push may carry any mix of them. The tips are worked on in
 * a local copy, which goes to the user last, after the quests, alarms and pack inside it were
 * handled. The closing notice stands outside all these checks.
 */
#include "Logic/User/Handler/MainUIHandler.h"

#include <string>

#include "Constants/CommonUtils.h"
#include "Constants/ValueMapUtils.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/GameUser.h"
#include "Data/Quest/QuestDataManager.h"
#include "Data/Recharge/RechargeDataManager.h"
#include "Logic/Battle/BattleConstants.h"
#include "Logic/Building/BuildingConstants.h"
#include "Logic/Notices.h"
#include "core/NotificationCenter.h"

namespace {

void post(const char* name, const engine::Notice& object = engine::Notice()) {
    engine::NotificationCenter::getInstance().postNotification(name, object);
}

// A plain value (no container) under the key; a null reads 0.
bool scalarAt(const engine::ValueMap& map, const char* key, int& value) {
    auto it = map.find(key);
    // On false, value is left untouched, so the caller's initial number stands.
    if (it == map.end() || !isBaseType(map, key)) return false;
    value = it->second.asInt();
    return true;
}

// An enemy alarm starts when either count is positive, but finishes only when both are present and
// zero: hostile 0 with clash 2 starts one, while hostile 0 without clash posts nothing. The
// friendly count is judged alone.
void announceAlarms(const engine::ValueMap& tower) {
    int hostile = 0;
    int clash = 0;
    int friendly = 0;
    // Presence is kept apart from the number, because a missing count also leaves 0 and would
    // otherwise end an alarm.
    const bool hasHostile = scalarAt(tower, "hostile", hostile);
    const bool hasClash = scalarAt(tower, "clash", clash);
    const bool hasFriendly = scalarAt(tower, "friendly", friendly);
    if ((hasHostile && hostile > 0) || (hasClash && clash > 0)) post(notice::kUiNewAlarmEnemyStarted);
    if (hasHostile && hostile == 0 && hasClash && clash == 0) post(notice::kUiNewAlarmEnemyFinished);
    if (hasFriendly && friendly > 0) post(notice::kUiNewAlarmFriendStarted);
    if (hasFriendly && friendly == 0) post(notice::kUiNewAlarmFriendFinished);
}

}  // namespace

void MainUIHandler::onSuccess(const engine::ValueMap& params) {
    GameUser* user = GameUser::getInstance();
    if (isValueMap(params, "queue")) {
        const engine::ValueMap queues = params.at("queue").asValueMap();
        BuildingDataManager* buildings = BuildingDataManager::getInstance();
        if (isValueVector(queues, "building_queue") && buildings != nullptr) {
            buildings->addBuildingQueues(queues.at("building_queue").asValueVector());
            post(UI_BUILDING_QUEUES_UPDATED);
        }
        if (isValueVector(queues, "research_queue") && buildings != nullptr) {
            buildings->addResearchQueues(queues.at("research_queue").asValueVector());
            post(notice::kUiResearchQueuesUpdated);
        }
        if (isValueVector(queues, "march_queue") && user != nullptr) {
            // Marches are added one by one, skipping items that are not maps; a single notice
            // follows the loop, even for an empty list.
            for (const engine::Value& march : queues.at("march_queue").asValueVector()) {
                if (march.getType() == engine::Value::Type::MAP) user->addMarchQueue(march.asValueMap());
            }
            // The object is the whole push, not just its queues.
            engine::ValueMap whole = params;
            post(UI_MARCH_QUEUES_UPDATED, &whole);
        }
    }
    if (isValueMap(params, "tips")) {
        engine::ValueMap tips = params.at("tips").asValueMap();
        if (isValueMap(tips, "quest_recommend")) {
            if (QuestDataManager* quests = QuestDataManager::getInstance()) {
                quests->addRecommendQuest(tips.at("quest_recommend").asValueMap());
            }
        }
        int type = 0;
        int completed = 0;
        // The type is read from the push itself but the count from its tips: type 7 with
        // quest_completed 1 posts, type 7 with 0 does not.
        if (scalarAt(params, "type", type) && type == kQuestCompletedType &&
            scalarAt(tips, "quest_completed", completed) && completed > 0) {
            post("ui_new_task_completed");
        }
        if (isValueMap(tips, "tower")) announceAlarms(tips.at("tower").asValueMap());
        if (isValueMap(tips, "new_purchase_giftbag")) {
            engine::ValueMap pack = tips.at("new_purchase_giftbag").asValueMap();
            // Without a shop store the pack is not kept, but the notice still carries it.
            if (RechargeDataManager* store = RechargeDataManager::getInstance()) store->addGiftBagData(pack);
            post(notice::kUiGiftBagPushed, &pack);
        }
        // Stamped in the local copy, as params is const; a time sent with the tips is kept.
        if (tips.find("updatetime") == tips.end()) {
            const int64_t now = GameUser::correctedNow();
            tips["updatetime"] = engine::Value(now);
        }
        // Has to follow the stamping, or the tips would be handed over without their time.
        if (user != nullptr) user->addTips(tips);
    }
    post(notice::kUiMainUiUpdated);
}

void MainUIHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}
