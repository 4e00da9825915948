#pragma once
// The speed-up record of a timed job: the job's original start and end before
// any speed-up and the speed-ups applied to it, each as (moment applied, time
// removed). All times are milliseconds of the server clock. A plain value.
// Any thread: a plain value; no shared state.

#include <cstdint>
#include <utility>
#include <vector>

#include "base/Value.h"

class BoostInfo {
public:
    // (moment the speed-up was applied, milliseconds it removed).
    using Entry = std::pair<int64_t, int64_t>;

    BoostInfo() = default;

    int64_t getStartTime() const;
    void setStartTime(int64_t startTime);
    // 0 or less: the job has no speed-up record.
    int64_t getEndTime() const;
    void setEndTime(int64_t endTime);
    const std::vector<Entry>& getContent() const;
    void setContent(std::vector<Entry> content);

    // Reads "starttime", "endtime" and the "content" list of {"t", "s"} maps,
    // each time held in the range of QueueTime.h.
    // A record lacking any of the three keys changes nothing; a list element
    // that is not a map or lacks "t" or "s" is skipped.
    void fromValueMap(const engine::ValueMap& record);
    // Both times 0, no entries.
    void reset();

    // The speed-up part of a job record: "boost_map" (a map) first, else
    // "boost_info" (JSON text of an object), else the record is reset.
    // Returns false when "boost_info" was there but held no object; the
    // record then keeps what it had.
    bool fromJobRecord(const engine::ValueMap& jobRecord);

    bool operator==(const BoostInfo& other) const;
    bool operator!=(const BoostInfo& other) const { return !(*this == other); }

private:
    int64_t startTime_ = 0;
    int64_t endTime_ = 0;
    std::vector<Entry> content_;
};
