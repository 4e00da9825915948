#pragma once
// The common base of every timed job (building, research, training, traps,
// healing, forging, marches): number, key, state, actual start and end in
// milliseconds of the server clock, and the speed-up record. Derives the
// original and actual durations, the time removed and the completion percent.
// No lock of its own: its holder's lock guards it.
// GL thread: answers fill it; a march, which the network thread re-reads, takes its own lock.

#include <cstdint>
#include <string>

#include "Data/Queue/BoostInfo.h"
#include "base/Value.h"

class IQueue {
public:
    IQueue() = default;
    virtual ~IQueue();

    virtual int getId() const;
    virtual void setId(int id);
    virtual std::string getUID() const;
    virtual void setUID(std::string uid);
    // State code; its values belong to the derived kind.
    virtual int getStatus() const;
    virtual void setStatus(int status);
    virtual int64_t getStartTime() const;
    virtual void setStartTime(int64_t startTime);
    // Actual end, after all speed-ups.
    virtual int64_t getEndTime() const;
    virtual void setEndTime(int64_t endTime);
    virtual BoostInfo getBoostInfo() const;
    virtual void setBoostInfo(BoostInfo boostInfo);

    // end - start, 0 when not above 0.
    int64_t getActualTotalTime() const;
    // The speed-up record's end - start when above 0, else the actual total.
    int64_t getOriginalTotalTime() const;
    int64_t getActualEndTime() const;
    // The speed-up record's end when above 0, else the actual end.
    int64_t getOriginalEndTime() const;
    // Sum of the times the speed-ups removed (saturating).
    int64_t getReducedTime() const;
    // (now - start + reduced) / original total * 100 on the corrected client
    // clock; neither rounded nor clamped (below 0 before the start, above 100
    // when overdue); 0 when the original total is 0 or less.
    float getCompletePercent() const;
    void assignBoostInfo(const BoostInfo& boostInfo);

protected:
    // The speed-up part of a job record (BoostInfo::fromJobRecord).
    bool readBoostInfo(const engine::ValueMap& record);
    // The fields every job record carries, in place: "id", "uid", "status",
    // "starttime" and "endtime" (seconds), and the speed-up part.
    void readJobRecord(const engine::ValueMap& record);
    // Type 0 is the permanent queue; any other is usable only while the player has the effect.
    static bool isTypeAvailable(int type, int effect);
    // The time under key, when it is a plain value: its text as a decimal
    // integer, times scale, held in the range of QueueTime.h; otherwise current.
    static int64_t readTime(const engine::ValueMap& record, const char* key, int64_t scale, int64_t current);

    int id_ = 0;
    std::string uid_;
    int status_ = 0;
    int64_t startTime_ = 0;
    int64_t endTime_ = 0;
    BoostInfo boostInfo_;
};
