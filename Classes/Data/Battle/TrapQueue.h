#pragma once
// One trap building queue: a timed job building a count of one trap kind.

#include "Data/Queue/IQueue.h"
#include "base/Value.h"

class TrapQueue : public IQueue {
public:
    TrapQueue() = default;
    ~TrapQueue() override;

    virtual int getTrapId() const;
    virtual void setTrapId(int trapId);
    virtual int getTrapNums() const;
    virtual void setTrapNums(int trapNums);
    // The server's "process", kept as it came.
    virtual int getProcess() const;
    virtual void setProcess(int process);
    // Status 1: building runs (until the server says otherwise).
    virtual bool isBusy() const;
    virtual bool canSpeedup() const;

    // As TrainingQueue::fromValueMap with "trap_id" and "trap_nums".
    void fromValueMap(const engine::ValueMap& record);
    // The client form: times as decimal texts of milliseconds.
    engine::ValueMap toValueMap() const;

private:
    int trapId_ = 0;
    int trapNums_ = 0;
    int process_ = 0;
};
