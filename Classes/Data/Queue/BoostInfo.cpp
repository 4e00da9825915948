/*
 * Reads and holds the speed-up record of a timed job. fromJobRecord picks the source within a job
 * record, either a ready map or JSON text, and passes the map to fromValueMap, which checks the
 * keys and sends each time through readBoostTime. IQueue keeps one of these and derives original
 * durations and removed time from it.
 */
#include "Data/Queue/BoostInfo.h"

#include <cmath>

#include "Constants/ReadNotes.h"
#include "Constants/ValueMapUtils.h"
#include "Data/Queue/QueueTime.h"
#include "Plugin/RapidJSONUtil.h"

namespace {

// A boost's time held in the range of queue times; one that was not is told.
int64_t readBoostTime(const engine::Value& value) {
    const int64_t time = value.asInt64();
    // Only a floating-point number can be infinite or NaN, so other kinds pass without the test.
    const bool finite = !value.isNumber() || value.isInteger() || std::isfinite(value.asDouble());
    if (!finite || time != clampQueueTime(time)) read_notes::note("boost times clamped");
    return clampQueueTime(time);
}

}  // namespace

int64_t BoostInfo::getStartTime() const { return startTime_; }
void BoostInfo::setStartTime(int64_t startTime) { startTime_ = startTime; }
int64_t BoostInfo::getEndTime() const { return endTime_; }
void BoostInfo::setEndTime(int64_t endTime) { endTime_ = endTime; }
const std::vector<BoostInfo::Entry>& BoostInfo::getContent() const { return content_; }
void BoostInfo::setContent(std::vector<Entry> content) { content_ = std::move(content); }
void BoostInfo::fromValueMap(const engine::ValueMap& record) {
    // The three keys are checked before anything is written, so an incomplete record cannot leave
    // new times beside old entries.
    if (!valuemap_contains_key(record, "starttime") || !valuemap_contains_key(record, "endtime") ||
        !valuemap_contains_key(record, "content")) {
        return;
    }
    startTime_ = readBoostTime(record.at("starttime"));
    endTime_ = readBoostTime(record.at("endtime"));
    // Noted but still stored: with start 5000 and end 3000, IQueue::getOriginalTotalTime finds no
    // positive span and uses the job's actual total.
    if (startTime_ > endTime_) read_notes::note("times starting after their end");
    content_.clear();
    for (const engine::Value& element : record.at("content").asValueVector()) {
        if (element.getType() != engine::Value::Type::MAP) continue;
        const engine::ValueMap& boost = element.asValueMap();
        // Half a pair says nothing about when or how much: left out.
        if (!valuemap_contains_key(boost, "t") || !valuemap_contains_key(boost, "s")) continue;
        content_.emplace_back(readBoostTime(boost.at("t")), readBoostTime(boost.at("s")));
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
        // True even when the map lacked one of the three keys and so changed nothing.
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
    // Neither key means the job has no speed-ups; without the reset, a reused queue would still
    // count those of its previous job.
    reset();
    return true;
}

// Entries are compared in sequence, so the same speed-ups in another order make the records
// unequal.
bool BoostInfo::operator==(const BoostInfo& other) const {
    return startTime_ == other.startTime_ && endTime_ == other.endTime_ && content_ == other.content_;
}
