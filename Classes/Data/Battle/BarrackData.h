#pragma once
// The troops of one soldier kind the player owns (also an entry of the
// hospital's injured and healing lists, where the count is the wounded).
// GL thread: answers fill it and screens read it; no lock of its own.

#include "base/Value.h"

class BarrackData {
public:
    BarrackData() = default;
    virtual ~BarrackData();

    virtual int getSoldierId() const;
    virtual void setSoldierId(int soldierId);
    // Idle soldiers (for an injured-list entry: the injured).
    virtual int getSoldierNums() const;
    virtual void setSoldierNums(int soldierNums);
    // Soldiers away in marches.
    virtual int getMilitaryNums() const;
    virtual void setMilitaryNums(int militaryNums);
    // Non-zero when the kind is unlocked.
    virtual int getUnlock() const;
    virtual void setUnlock(int unlock);

    // Reads "soldier_id", "soldier_nums", "military_nums" and "unlock"; every
    // field is set, a missing key giving 0 (unlock: 1); a negative count reads as 0.
    void fromValueMap(const engine::ValueMap& record);
    // "soldierId", "soldierNums", "militaryNums", "unlock".
    engine::ValueMap toValueMap() const;

    // Over all the player's troops, saturating at the 32-bit limits: idle and
    // in the military; idle only.
    static int getAllCount();
    static int getAvailableCount();
    // Upkeep of all the player's troops: per kind, the troop table's upkeep
    // times (idle + in the military); kinds without a table row count 0.
    static int getAllUpkeep();
    // The upkeep of this kind's troops; 0 without a table row.
    int getTotalUnkeepOfThis() const;
    // Idle and in the military, saturating at the 32-bit limits.
    int getTotalOfThis() const;

private:
    int soldierId_ = 0;
    int soldierNums_ = 0;
    int militaryNums_ = 0;
    int unlock_ = 0;
};
