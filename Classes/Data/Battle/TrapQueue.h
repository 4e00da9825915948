#pragma once
// One trap building queue: a timed job building a count of one trap kind,
// under "trap_id" and "trap_nums".
// GL thread: answers fill it and screens read it; no lock of its own.

#include "Data/Battle/UnitCountQueue.h"

class TrapQueue : public UnitCountQueue {
public:
    TrapQueue() : UnitCountQueue("trap_id", "trap_nums") {}
    ~TrapQueue() override;

    virtual int getTrapId() const;
    virtual void setTrapId(int trapId);
    virtual int getTrapNums() const;
    virtual void setTrapNums(int trapNums);
};
