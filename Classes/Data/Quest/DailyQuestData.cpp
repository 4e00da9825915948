#include "Data/Quest/DailyQuestData.h"

#include <utility>

#include "Constants/ValueMapUtils.h"

DailyQuestData::~DailyQuestData() = default;

int DailyQuestData::getQuestId() const { return questId_; }
void DailyQuestData::setQuestId(int questId) { questId_ = questId; }
int DailyQuestData::getQuestQualityId() const { return questQualityId_; }
void DailyQuestData::setQuestQualityId(int qualityId) { questQualityId_ = qualityId; }
int64_t DailyQuestData::getTotalTime() const { return totalTime_; }
void DailyQuestData::setTotalTime(int64_t totalTime) { totalTime_ = totalTime; }
engine::Value DailyQuestData::getReward() const { return reward_; }
void DailyQuestData::setReward(engine::Value reward) { reward_ = std::move(reward); }

void DailyQuestData::fromValueMap(const engine::ValueMap& record) {
    readJobRecord(record);
    questId_ = try_get_int_value(record, "quest_id", questId_);
    questQualityId_ = try_get_int_value(record, "quest_quality_id", questQualityId_);
    totalTime_ = try_get_longlong_value(record, "total_time", totalTime_);
    if (const auto reward = record.find("reward"); reward != record.end()) reward_ = reward->second;
}
