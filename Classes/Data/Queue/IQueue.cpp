/*
 * Supplies what the timed jobs share: reading the common fields of a server record and deriving
 * durations and progress from them. readJobRecord fills the fields through readTime, which turns
 * times into clamped milliseconds, and hands the speed-up part to BoostInfo. The getters compute
 * from those fields on each call, preferring the speed-up record's original times when they are
 * set.
 */
#include "Data/Queue/IQueue.h"

#include <cmath>

#include "Constants/CommonUtils.h"
#include "Constants/ReadNotes.h"
#include "Constants/ValueMapUtils.h"
#include "Data/Effect/EffectDataManager.h"
#include "Data/GameUser.h"
#include "Data/Queue/QueueTime.h"
#include "base/SaturatingMath.h"

namespace {

using engine::saturatingAdd;
using engine::saturatingMul;
using engine::saturatingSub;

// Saturating, so far-apart times cannot overflow; a start of 5000 with an end of 3000 gives 0, not
// -2000.
int64_t positiveSpan(int64_t start, int64_t end) {
    int64_t span = saturatingSub(end, start);
    return span > 0 ? span : 0;
}

}  // namespace

IQueue::~IQueue() = default;

int IQueue::getId() const { return id_; }
void IQueue::setId(int id) { id_ = id; }
std::string IQueue::getUID() const { return uid_; }
void IQueue::setUID(std::string uid) { uid_ = std::move(uid); }
int IQueue::getStatus() const { return status_; }
void IQueue::setStatus(int status) { status_ = status; }
int64_t IQueue::getStartTime() const { return startTime_; }
void IQueue::setStartTime(int64_t startTime) { startTime_ = startTime; }
int64_t IQueue::getEndTime() const { return endTime_; }
void IQueue::setEndTime(int64_t endTime) { endTime_ = endTime; }
BoostInfo IQueue::getBoostInfo() const { return boostInfo_; }
void IQueue::setBoostInfo(BoostInfo boostInfo) { boostInfo_ = std::move(boostInfo); }

int64_t IQueue::getActualTotalTime() const { return positiveSpan(startTime_, endTime_); }

int64_t IQueue::getOriginalTotalTime() const {
    int64_t original = positiveSpan(boostInfo_.getStartTime(), boostInfo_.getEndTime());
    return original > 0 ? original : getActualTotalTime();
}

int64_t IQueue::getActualEndTime() const { return endTime_; }

int64_t IQueue::getOriginalEndTime() const {
    return boostInfo_.getEndTime() > 0 ? boostInfo_.getEndTime() : getActualEndTime();
}

int64_t IQueue::getReducedTime() const {
    int64_t reduced = 0;
    for (const BoostInfo::Entry& boost : boostInfo_.getContent()) reduced = saturatingAdd(reduced, boost.second);
    return reduced;
}

float IQueue::getCompletePercent() const {
    int64_t total = getOriginalTotalTime();
    if (total <= 0) return 0.0f;
    // Removed time counts as time worked. A job of 100000 started at 0 with 20000 removed stands
    // at 50 percent at 30000, and reaches 100 at 80000, its shortened end.
    int64_t elapsed = saturatingAdd(saturatingSub(GameUser::correctedNow(), startTime_), getReducedTime());
    float ratio = static_cast<float>(elapsed) / static_cast<float>(total);
    return ratio * 100.0f;
}

void IQueue::assignBoostInfo(const BoostInfo& boostInfo) { boostInfo_ = boostInfo; }

bool IQueue::readBoostInfo(const engine::ValueMap& record) { return boostInfo_.fromJobRecord(record); }

// Each field's present value is passed as the fallback, so a partial record updates just the keys
// it brings.
void IQueue::readJobRecord(const engine::ValueMap& record) {
    id_ = try_get_int_value(record, "id", id_);
    uid_ = try_get_string_value(record, "uid", uid_);
    status_ = try_get_int_value(record, "status", status_);
    startTime_ = readTime(record, "starttime", 1000, startTime_);
    endTime_ = readTime(record, "endtime", 1000, endTime_);
    // Checked only when both keys came in this record; otherwise a new start might be compared
    // with the end of an earlier job.
    if (valuemap_contains_key(record, "starttime") && valuemap_contains_key(record, "endtime") &&
        startTime_ > endTime_) {
        read_notes::note("times starting after their end");
    }
    // The result is not used: a "boost_info" without an object leaves the earlier speed-ups in
    // place, and the fields above are taken all the same.
    readBoostInfo(record);
}

bool IQueue::isTypeAvailable(int type, int effect) {
    if (type == 0) return true;
    EffectDataManager* effects = EffectDataManager::getInstance();
    // Without an effect store, extra queues count as unavailable.
    return effects != nullptr && effects->hasEffectData(effect);
}

int64_t IQueue::readTime(const engine::ValueMap& record, const char* key, int64_t scale, int64_t current) {
    if (!valuemap_contains_key(record, key)) return current;
    const engine::Value& value = record.at(key);
    if (value.isContainer()) return current;
    // The text "1500" with scale 1000 gives 1500000. The product saturates rather than wrapping
    // round, so a huge input still meets the clamp with its proper sign.
    const int64_t time = saturatingMul(string_to_timestamp(value.asString()), scale);
    // False only for a floating-point value that is infinite or NaN; text passes here and is
    // judged by the clamp comparison alone.
    const bool number = !value.isNumber() || value.isInteger() || std::isfinite(value.asDouble());
    if (!number || time != clampQueueTime(time)) read_notes::note("queue times clamped");
    return clampQueueTime(time);
}
