#pragma once
// The answers of the timed tasks. Each carries the new lists as a block of
// optional keys: "daily", "alliance", "vip" (lists, each replacing its list),
// "daily_quest_refresh" and "daily_quest_vip_box_refresh" (seconds, kept in
// milliseconds), "daily_quest_vip_box_points"; a key of another kind is
// skipped. The list, start and refresh answers carry the block at their top
// level; the completion and reward answers under "daily_quest_list", without
// which they change, post and queue nothing.
// - GetDailyQuestListHandler ("egdql"): "ui_tick_task_list_updated".
// - StartDailyQuestHandler ("esdq"): that, then "ui_tick_task_started".
// - DailyQuestCompletedHander ("edqc"): that, then "ui_tick_task_completed",
//   and the info event of the list kind under "type" (0 daily, 1 alliance,
//   2 VIP) with null data.
// - DailyQuestRewardHandler ("edqr"): "ui_tick_task_vip_box_reward" with the
//   reward's "vip_box" map when there is one, "ui_tick_task_list_updated",
//   "ui_tick_task_list_reward_claimed", then that info and sound pair with
//   the answer.
// - DailyQuestRewardVipHandler ("edqrbvf"): the same without the VIP box.
// - RefreshDailyQuestHandler ("erdq"): "ui_tick_task_list_updated",
//   "ui_tick_task_refreshed"; with "item_id" the "ui_use_item_ok" pair; then
//   the "ui_tick_task_refreshed" pair with the answer.
// GL thread for every handler here (the base schedules onSuccess and onError there).

#include "Logic/User/Handler/UserAnswerHandler.h"

KC_USER_ANSWER_HANDLER(GetDailyQuestListHandler);
KC_USER_ANSWER_HANDLER(StartDailyQuestHandler);
KC_USER_ANSWER_HANDLER(DailyQuestCompletedHander);
KC_USER_ANSWER_HANDLER(DailyQuestRewardHandler);
KC_USER_ANSWER_HANDLER(DailyQuestRewardVipHandler);
KC_USER_ANSWER_HANDLER(RefreshDailyQuestHandler);
