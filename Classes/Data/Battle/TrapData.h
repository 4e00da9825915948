#pragma once
// The traps of one trap kind the player owns.

#include "base/Value.h"

class TrapData {
public:
    TrapData() = default;
    virtual ~TrapData();

    virtual int getTrapId() const;
    virtual void setTrapId(int trapId);
    virtual int getTrapNums() const;
    virtual void setTrapNums(int trapNums);
    // Non-zero when the kind is unlocked.
    virtual int getUnlock() const;
    virtual void setUnlock(int unlock);

    // Reads "trap_id", "trap_nums" and "unlock"; a missing key leaves its field,
    // a negative count reads as 0.
    void fromValueMap(const engine::ValueMap& record);

    // Traps of all kinds the player owns; saturates at the 32-bit limits.
    static int getAllCount();

private:
    int trapId_ = 0;
    int trapNums_ = 0;
    int unlock_ = 0;
};
