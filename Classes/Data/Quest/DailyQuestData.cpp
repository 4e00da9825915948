/*
 * Fills a timed task from a server record and hands out its quest fields. The queue part is read
 * by the inherited readJobRecord, the rest here. Reading updates the object in place, so the same
 * task can take several records, and its reward grows by merging unless setReward replaces it.
 */
#include "Data/Quest/DailyQuestData.h"

#include <utility>

#include "Constants/ValueMapUtils.h"
#include "Plugin/RapidJSONUtil.h"
#include "base/Log.h"

DailyQuestData::~DailyQuestData() = default;

int DailyQuestData::getQuestId() const { return questId_; }
void DailyQuestData::setQuestId(int questId) { questId_ = questId; }
int DailyQuestData::getQuestQualityId() const { return questQualityId_; }
void DailyQuestData::setQuestQualityId(int qualityId) { questQualityId_ = qualityId; }
int64_t DailyQuestData::getTotalTime() const { return totalTime_; }
void DailyQuestData::setTotalTime(int64_t totalTime) { totalTime_ = totalTime; }
const engine::ValueMap& DailyQuestData::getReward() const { return reward_; }
void DailyQuestData::setReward(engine::ValueMap reward) { reward_ = std::move(reward); }

void DailyQuestData::fromValueMap(const engine::ValueMap& record) {
    if (!valuemap_contains_key(record, "id")) engine::Log::assertion("Classes/Data/Quest/DailyQuestData", "fromValueMap", 37);
    readJobRecord(record);
    // Passing the current field as the fallback is what lets a partial record leave it alone.
    questId_ = try_get_int_value(record, "quest_id", questId_);
    questQualityId_ = try_get_int_value(record, "quest_quality_id", questQualityId_);
    totalTime_ = try_get_longlong_value(record, "total_time", totalTime_);
    // The type check comes before asString, so a reward sent as a map or list is passed over.
    if (valuemap_contains_key(record, "reward") && isBaseType(record, "reward")) {
        const engine::Value parsed = RapidJSONUtil::getValueFromJsonString(record.at("reward").asString());
        // Entries already held keep their amounts.
        if (parsed.getType() == engine::Value::Type::MAP) reward_.insert(parsed.asValueMap().begin(), parsed.asValueMap().end());
    }
}
