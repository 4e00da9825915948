#pragma once
// The reinforcement of the player's city: how many troops reinforce it, how
// many may, and the reinforcing soldiers by kind (the stronghold answer's
// "embassy" map updates the alliance data's one record in place); and the
// page list of reinforcement marches with the same two counts. Held by
// shared pointers; GL thread, no lock of their own.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "Data/Alliance/PageScrollDataSource.h"
#include "base/Value.h"

class BarrackData;
class MarchQueue;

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

class AllianceReinforcePageData : public PageScrollDataSource {
public:
    using MarchList = std::vector<std::shared_ptr<MarchQueue>>;
    using Pages = std::map<int, MarchList>;

    AllianceReinforcePageData() = default;
    ~AllianceReinforcePageData() override;

    int getPerPageCount() const override { return perPageCount_; }
    int getTotalCount() const override { return totalCount_; }
    int getCurrentPage() const override { return currentPage_; }
    virtual void setPerPageCount(int count) { perPageCount_ = count; }
    virtual void setTotalCount(int count) { totalCount_ = count; }
    virtual void setCurrentPage(int page) { currentPage_ = page; }
    virtual int32_t getReinforcement() const { return reinforcement_; }
    virtual void setReinforcement(int32_t reinforcement) { reinforcement_ = reinforcement; }
    virtual int32_t getReinforcementMax() const { return reinforcementMax_; }
    virtual void setReinforcementMax(int32_t reinforcementMax) { reinforcementMax_ = reinforcementMax; }

    // One page: the counters, "reinforcement" and "reinforcement_max" (0 when
    // absent), then the marches of "reinforcement_list" as the current page.
    void fromValueMap(const engine::ValueMap& answer);
    // A new empty map; nothing of the list is written into it.
    engine::ValueMap toValueMap() const { return engine::ValueMap(); }

    const Pages& getPages() const { return pages_; }
    // The page's marches, or a shared empty list when it is not held.
    const MarchList& getPage(int page) const;
    bool hasPage(int page) const { return pages_.count(page) != 0; }

private:
    int perPageCount_ = 0;
    int totalCount_ = 0;
    int currentPage_ = 0;
    int32_t reinforcement_ = 0;
    int32_t reinforcementMax_ = 0;
    Pages pages_;
};
