/*
 * Feeds the timed task answers into the quest data and then tells the screens. applyBlock() does
 * the storing for every handler, either directly on the params or through applyNestedBlock(),
 * whose false return ends the handler before any notice. Storing comes first throughout, so an
 * observer that reads the quest data during a notice finds the new state.
 */
#include "Logic/User/Handler/DailyQuestHandlers.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Quest/QuestDataManager.h"
#include "Logic/Building/Handler/BuildingAnswer.h"
#include "Logic/Notices.h"
#include "Logic/User/Handler/ItemHandlers.h"
#include "base/SaturatingMath.h"

using building_answer::post;
using building_answer::queueEvents;

namespace {

// A present value that is no list and no map.
bool scalarAt(const engine::ValueMap& map, const char* key) {
    // The key is tested first, so isBaseType() is asked only about a present key.
    return valuemap_contains_key(map, key) && isBaseType(map, key);
}

// Seconds in the map, as milliseconds (held at the 64-bit limits).
long long millisAt(const engine::ValueMap& map, const char* key) {
    // 90 seconds become 90000; a plain signed multiplication could overflow, which is undefined.
    return static_cast<long long>(engine::saturatingMul(try_get_longlong_value(map, key, 0), int64_t{1000}));
}

// Treats each key on its own: a block with only "vip" replaces that list and leaves the other
// lists, times and points as they were.
void applyBlock(const engine::ValueMap& block) {
    QuestDataManager* quests = QuestDataManager::getInstance();
    if (quests == nullptr) return;
    if (isValueVector(block, "daily")) quests->addDailyQuests(block.at("daily").asValueVector());
    if (isValueVector(block, "alliance")) quests->addAllianceQuests(block.at("alliance").asValueVector());
    if (isValueVector(block, "vip")) quests->addVIPQuests(block.at("vip").asValueVector());
    if (scalarAt(block, "daily_quest_refresh")) quests->setRefreshTime(millisAt(block, "daily_quest_refresh"));
    if (scalarAt(block, "daily_quest_vip_box_refresh")) {
        quests->setVipBoxRefresh(millisAt(block, "daily_quest_vip_box_refresh"));
    }
    // Without this check an absent key would reset the points to the default 0.
    if (scalarAt(block, "daily_quest_vip_box_points")) {
        quests->setVipBoxCurrentPoints(try_get_int_value(block, "daily_quest_vip_box_points", 0));
    }
}

// The block under "daily_quest_list", applied; false when there is no map there.
bool applyNestedBlock(const engine::ValueMap& params) {
    if (!isValueMap(params, "daily_quest_list")) return false;
    applyBlock(params.at("daily_quest_list").asValueMap());
    // True means that the map was there, even if it was empty or held no usable key.
    return true;
}

void announceRewardClaimed(const engine::ValueMap& params) {
    post(notice::kUiTickTaskListUpdated);
    post(notice::kUiTickTaskListRewardClaimed);
    queueEvents(notice::kUiTickTaskListRewardClaimed, engine::Value(params));
}

}  // namespace

void GetDailyQuestListHandler::onSuccess(const engine::ValueMap& params) {
    applyBlock(params);
    post(notice::kUiTickTaskListUpdated);
}

void StartDailyQuestHandler::onSuccess(const engine::ValueMap& params) {
    applyBlock(params);
    post(notice::kUiTickTaskListUpdated);
    post("ui_tick_task_started");
}

void DailyQuestCompletedHander::onSuccess(const engine::ValueMap& params) {
    if (!applyNestedBlock(params)) return;
    post(notice::kUiTickTaskListUpdated);
    post(notice::kUiTickTaskCompleted);
    if (!scalarAt(params, "type")) return;
    static const char* const kEvents[] = {"ui_daily_task_complete", "ui_alliance_task_complete",
                                          "ui_vip_task_complete"};
    const int type = try_get_int_value(params, "type", -1);
    // Type 1 queues "ui_alliance_task_complete"; a type below 0 or above 2 lies outside the array
    // and queues nothing. With false only the info event is queued, without a sound.
    if (type >= 0 && type < 3) queueEvents(kEvents[type], engine::Value(), false);
}

void DailyQuestRewardHandler::onSuccess(const engine::ValueMap& params) {
    if (!applyNestedBlock(params)) return;
    // The box notice goes out before the list and claim notices, and an answer without a box still
    // runs on to those.
    if (isValueMap(params, "reward")) {
        const engine::ValueMap& reward = params.at("reward").asValueMap();
        if (isValueMap(reward, "vip_box")) post(notice::kUiTickTaskVipBoxReward, reward.at("vip_box").asValueMap());
    }
    announceRewardClaimed(params);
}

void DailyQuestRewardVipHandler::onSuccess(const engine::ValueMap& params) {
    if (!applyNestedBlock(params)) return;
    announceRewardClaimed(params);
}

void RefreshDailyQuestHandler::onSuccess(const engine::ValueMap& params) {
    applyBlock(params);
    post(notice::kUiTickTaskListUpdated);
    post(notice::kUiTickTaskRefreshed);
    // The item-use events enter the queue ahead of the refresh events.
    item_answer::queueUseItemOk(params);
    queueEvents(notice::kUiTickTaskRefreshed, engine::Value(params));
}
