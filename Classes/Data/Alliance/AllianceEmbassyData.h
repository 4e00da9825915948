#pragma once
// The reinforcements stationed in the player's embassy: how many troops
// alliance members stationed there, how many it holds, and the troops by type.
// GL thread: answers fill it and screens read it; no lock of its own.

#include <cstdint>
#include <vector>

#include "base/Value.h"

struct AllianceEmbassySoldier {
    int32_t armId = 0;
    int32_t count = 0;
};

class AllianceEmbassyData {
public:
    virtual ~AllianceEmbassyData() = default;

    virtual int32_t getReinforcement() const { return reinforcement_; }
    virtual void setReinforcement(int32_t value) { reinforcement_ = value; }
    virtual int32_t getReinforcementMax() const { return reinforcementMax_; }
    virtual void setReinforcementMax(int32_t value) { reinforcementMax_ = value; }

    // "reinforcement", "reinforcement_max" (0 when absent) and the soldiers of
    // the "soldiers" map (troop type id as decimal text -> count); the list is
    // emptied first, and a "soldiers" of another type, or a key that is no
    // troop id, adds nothing.
    void fromValueMap(const engine::ValueMap& map);
    // In no particular order.
    const std::vector<AllianceEmbassySoldier>& getSoldiers() const { return soldiers_; }

private:
    int32_t reinforcement_ = 0;
    int32_t reinforcementMax_ = 0;
    std::vector<AllianceEmbassySoldier> soldiers_;
};
