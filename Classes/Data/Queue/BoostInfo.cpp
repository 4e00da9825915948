#include "Data/Queue/BoostInfo.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Queue/QueueTime.h"
#include "Plugin/RapidJSONUtil.h"

int64_t BoostInfo::getStartTime() const { return startTime_; }
void BoostInfo::setStartTime(int64_t startTime) { startTime_ = startTime; }
int64_t BoostInfo::getEndTime() const { return endTime_; }
void BoostInfo::setEndTime(int64_t endTime) { endTime_ = endTime; }
const std::vector<BoostInfo::Entry>& BoostInfo::getContent() const { return content_; }
void BoostInfo::setContent(std::vector<Entry> content) { content_ = std::move(content); }
void BoostInfo::addContent(int64_t appliedAt, int64_t removed) { content_.emplace_back(appliedAt, removed); }

void BoostInfo::fromValueMap(const engine::ValueMap& record) {
    if (!valuemap_contains_key(record, "starttime") || !valuemap_contains_key(record, "endtime") ||
        !valuemap_contains_key(record, "content")) {
        return;
    }
    startTime_ = clampQueueTime(try_get_longlong_value(record, "starttime", 0));
    endTime_ = clampQueueTime(try_get_longlong_value(record, "endtime", 0));
    content_.clear();
    for (const engine::Value& element : record.at("content").asValueVector()) {
        if (element.getType() != engine::Value::Type::MAP) continue;
        const engine::ValueMap& boost = element.asValueMap();
        // Half a pair says nothing about when or how much: left out.
        if (!valuemap_contains_key(boost, "t") || !valuemap_contains_key(boost, "s")) continue;
        content_.emplace_back(clampQueueTime(boost.at("t").asInt64()), clampQueueTime(boost.at("s").asInt64()));
    }
}

void BoostInfo::reset() {
    startTime_ = 0;
    endTime_ = 0;
    content_.clear();
}

bool BoostInfo::fromJobRecord(const engine::ValueMap& jobRecord) {
    if (valuemap_contains_key(jobRecord, "boost_map")) {
        fromValueMap(jobRecord.at("boost_map").asValueMap());
        return true;
    }
    if (valuemap_contains_key(jobRecord, "boost_info")) {
        const engine::Value& text = jobRecord.at("boost_info");
        // Only a text can hold JSON; anything else is treated like bad JSON.
        if (text.getType() != engine::Value::Type::STRING) return false;
        engine::Value parsed = RapidJSONUtil::getValueFromJsonString(text.asString());
        if (parsed.getType() != engine::Value::Type::MAP) return false;
        fromValueMap(parsed.asValueMap());
        return true;
    }
    reset();
    return true;
}

bool BoostInfo::operator==(const BoostInfo& other) const {
    return startTime_ == other.startTime_ && endTime_ == other.endTime_ && content_ == other.content_;
}
