#pragma once
// The reinforcement of the player's city: how many troops reinforce it, how
// many may, and the reinforcing soldiers by kind (the stronghold answer's
// "embassy" map updates the alliance data's one record in place); and the
// page list of reinforcement marches with the same two counts. Held by
// shared pointers; GL thread, no lock of their own.

#include <cstdint>
#include <map>
#include <memory>

#include "Data/Alliance/PageScrollDataSource.h"
#include "Data/World/MarchQueue.h"
#include "base/Value.h"

class BarrackData;

class AllianceReinforceData {
public:
    using SoldierMap = std::map<int32_t, std::shared_ptr<BarrackData>>;

    AllianceReinforceData() = default;
    virtual ~AllianceReinforceData();

    virtual int32_t getReinforcement() const { return reinforcement_; }
    virtual void setReinforcement(int32_t reinforcement) { reinforcement_ = reinforcement; }
    virtual int32_t getReinforcementMax() const { return reinforcementMax_; }
    virtual void setReinforcementMax(int32_t reinforcementMax) { reinforcementMax_ = reinforcementMax; }

    // Soldier id to the kind's unlocked record holding the count.
    const SoldierMap& getSoldiers() const { return soldiers_; }

    // "reinforcement" and "reinforcement_max" (0 when absent); the soldiers
    // are emptied, then "soldiers", a map from soldier id (decimal text) to
    // count, gives one kind per count above 0 (a value that is no map gives
    // none).
    void fromValueMap(const engine::ValueMap& map);

private:
    int32_t reinforcement_ = 0;
    int32_t reinforcementMax_ = 0;
    SoldierMap soldiers_;
};

// The reinforcement marches' pages, read from the list "reinforcement_list",
// with the same two counts as the city's record.
class AllianceReinforcePageData : public PageScrollData<MarchQueue> {
public:
    using MarchList = RecordList;

    AllianceReinforcePageData();
    ~AllianceReinforcePageData() override;

    virtual int32_t getReinforcement() const { return reinforcement_; }
    virtual void setReinforcement(int32_t reinforcement) { reinforcement_ = reinforcement; }
    virtual int32_t getReinforcementMax() const { return reinforcementMax_; }
    virtual void setReinforcementMax(int32_t reinforcementMax) { reinforcementMax_ = reinforcementMax; }

    // The page as every paged list reads it, and "reinforcement" and
    // "reinforcement_max" (0 when absent).
    void fromValueMap(const engine::ValueMap& answer) override;
    // A new empty map; nothing of the list is written into it.
    engine::ValueMap toValueMap() const { return engine::ValueMap(); }

private:
    int32_t reinforcement_ = 0;
    int32_t reinforcementMax_ = 0;
};
