#pragma once
// A timed job making a count of one unit kind (soldiers trained, traps
// built): the kind and the count under the keys its record names them by, and
// the server's "process", kept as it came. Status 1: the job runs (until the
// server says otherwise).
// GL thread: answers fill it and screens read it; no lock of its own.

#include "Data/Queue/IQueue.h"
#include "base/Value.h"

class UnitCountQueue : public IQueue {
public:
    ~UnitCountQueue() override;

    virtual int getProcess() const;
    virtual void setProcess(int process);
    virtual bool isBusy() const;
    virtual bool canSpeedup() const;

    // Reads the record in place: "id", "uid", the kind's and the count's keys,
    // "process", "status", "starttime" and "endtime" (seconds, stored as ms)
    // and the speed-up record. An assertion line for each missing one of the
    // first six; a missing key leaves its field, a negative count reads as 0.
    void fromValueMap(const engine::ValueMap& record);
    // The client form: times as decimal texts of milliseconds.
    engine::ValueMap toValueMap() const;

protected:
    // The record's keys of the unit kind and of the count; literals.
    UnitCountQueue(const char* unitKey, const char* countKey) : unitKey_(unitKey), countKey_(countKey) {}

    int unitId_ = 0;
    int unitNums_ = 0;

private:
    const char* unitKey_;
    const char* countKey_;
    int process_ = 0;
};
