#pragma once
// One troop training queue: a timed job training a count of one soldier kind,
// under "soldier_id" and "soldier_nums".
// GL thread: answers fill it and screens read it; no lock of its own.

#include "Data/Battle/UnitCountQueue.h"

class TrainingQueue : public UnitCountQueue {
public:
    TrainingQueue() : UnitCountQueue("soldier_id", "soldier_nums") {}
    ~TrainingQueue() override;

    virtual int getSoldierId() const;
    virtual void setSoldierId(int soldierId);
    virtual int getSoldierNums() const;
    virtual void setSoldierNums(int soldierNums);
};
