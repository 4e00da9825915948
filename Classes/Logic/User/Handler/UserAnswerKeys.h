#pragma once
// What the player answers' handlers share: the key tests that skip a missing
// or mistyped key, posting and queueing the info and sound events, the
// use-item events of a paid change, the gold store's deposit answers and the
// removal of a comment from a wall and its session. GL thread.

#include <string>

#include "base/Value.h"

// Notification names the online-prize and tutorial screens share with the
// handlers, and the sync types of the comment push.
inline constexpr const char* kOnlinePrizeRewardOk = "ui_get_online_prize_reward_ok";
inline constexpr const char* kOnlinePrizeRewardError = "ui_online_prize_reward_error";
inline constexpr const char* kOnlinePrizeCompleted = "ui_online_prize_completed";
inline constexpr const char* kIdleGuideCode = "ig";
inline constexpr const char* kIdleGuideAnswerCode = "eig";
inline constexpr const char* kIdleGuideUpdate = "ui_idle_guide_update";
inline constexpr const char* kSyncAdd = "ADD";
inline constexpr const char* kSyncDelete = "DELETE";

namespace user_answer {

inline constexpr const char* kUseItemOk = "ui_use_item_ok";
inline constexpr int kLordHeadItem = 1000043;
inline constexpr int kHeroHeadItem = 1000041;
inline constexpr int kLordNameItem = 1000042;
inline constexpr int kHeroNameItem = 1000040;

// Present and a number, or a text holding a whole number.
bool hasNumber(const engine::ValueMap& answer, const char* key);
// Present and a text.
bool hasText(const engine::ValueMap& answer, const char* key);
// The map under the key; an empty map when it is absent or no map.
const engine::ValueMap& mapAt(const engine::ValueMap& answer, const char* key);

void post(const std::string& name);
// With a copy of the map as the object.
void post(const std::string& name, const engine::ValueMap& object);
// "ui_info_event" with {name, data}.
void queueInfo(const std::string& name, const engine::Value& data);
// "ui_info_event", then "ui_sound_event", both with {name, data}.
void queueEvents(const std::string& name, const engine::Value& data);
// "ui_info_event" with {name, infoData}, then "ui_sound_event" with {name, soundData}.
void queueEvents(const std::string& name, const engine::Value& infoData, const engine::Value& soundData);
// The events of a paid change: info {"item_id": itemId}, sound null.
void queueUseItem(int itemId);
// The line "<where>: answer without \"<key>\"".
void logMissing(const char* where, const char* key);

// A deposit answer: without "bank_queue" nothing; else the record reads it
// (an empty map when it is no map) and the notice is posted, with the whole
// answer as its object when withAnswer.
void storeDeposit(const engine::ValueMap& answer, const char* notice, bool withAnswer);
// The comment leaves the wall and the session of its owner, where held.
void removeComment(const std::string& owner, int commentId);

}  // namespace user_answer
