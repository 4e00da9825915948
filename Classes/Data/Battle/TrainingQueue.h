#pragma once
// One troop training queue: a timed job training a count of one soldier kind.

#include "Data/Queue/IQueue.h"
#include "base/Value.h"

class TrainingQueue : public IQueue {
public:
    TrainingQueue() = default;
    ~TrainingQueue() override;

    virtual int getSoldierId() const;
    virtual void setSoldierId(int soldierId);
    virtual int getSoldierNums() const;
    virtual void setSoldierNums(int soldierNums);
    // The server's "process", kept as it came.
    virtual int getProcess() const;
    virtual void setProcess(int process);
    // Status 1: training runs (until the server says otherwise).
    virtual bool isBusy() const;
    virtual bool canSpeedup() const;

    // Reads the record in place: "id", "uid", "soldier_id", "soldier_nums",
    // "process", "status", "starttime" and "endtime" (seconds, stored as ms)
    // and the speed-up record. An assertion line for each missing one of the
    // first six; a missing key leaves its field, a negative count reads as 0.
    void fromValueMap(const engine::ValueMap& record);
    // The client form: times as decimal texts of milliseconds.
    engine::ValueMap toValueMap() const;

private:
    int soldierId_ = 0;
    int soldierNums_ = 0;
    int process_ = 0;
};
