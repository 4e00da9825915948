#pragma once
// The traps of one trap kind the player owns.
// GL thread: answers fill it and screens read it; no lock of its own.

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

    // Reads "trap_id", "trap_nums" and "unlock"; every field is set, a missing
    // key giving 0 (unlock: 1); a negative count reads as 0.
    void fromValueMap(const engine::ValueMap& record);
    // "trapId", "trapNums", "unlock".
    engine::ValueMap toValueMap() const;

    // Traps of all kinds the player owns (all of them are available);
    // saturates at the 32-bit limits.
    static int getAllCount();
    static int getAvailableCount();
    // Per kind the troop table's upkeep times the traps; kinds without a row count 0.
    static int getAllUpkeep();

private:
    int trapId_ = 0;
    int trapNums_ = 0;
    int unlock_ = 0;
};
