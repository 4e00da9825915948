#pragma once
// The player's hospital: its capacity and the injured soldiers by kind.
// GL thread: answers fill it and screens read it; no lock of its own.

#include <memory>
#include <unordered_map>

#include "base/Value.h"

class BarrackData;

class HospitalData {
public:
    using Soldiers = std::unordered_map<int, std::shared_ptr<BarrackData>>;

    HospitalData() = default;
    virtual ~HospitalData();

    virtual int getMax() const;
    virtual void setMax(int max);
    // Soldier kind -> record whose soldier count is the number injured.
    const Soldiers& getInjuredSoldiers() const;

    // Logs an assertion line for a missing "store_max" or "content"; sets the
    // capacity from "store_max" (0 when negative) and replaces the injured
    // soldiers with the "content" map (soldier id text -> count; counts of 0
    // or less skipped).
    // A missing key leaves its part as it was.
    void fromValueMap(const engine::ValueMap& record);
    // "max".
    engine::ValueMap toValueMap() const;
    // The injured of every kind (saturating); whether there are any.
    int getInjuredCount() const;
    bool hasInjuredSoldiers() const;

private:
    int max_ = 0;
    Soldiers injuredSoldiers_;
};
