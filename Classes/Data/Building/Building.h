#pragma once
// One building of the player's city as the server reports it: its type on a
// lot, its level and state, and the builder queue working on it. A building
// whose status is -1 no longer stands but stays in the city data store; the
// "existing" queries below skip it.
//
// The class-level functions work over every building of the city data store
// (ascending id): type queries, the sums and maxima of a type's level
// parameters, and the troop capacities the buildings and effects give. They
// read an index of the store's buildings by type (the sums and maxima kept
// with it), made again only after the city or the level table changed, so a
// frame's queries cost the same in a city of any size. GL thread only; the
// index has a lock of its own.
//
// Use: Building::getHighestLevelBuilding(Building::TYPE_STRONGHOLD)

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Value.h"

class BuildingConfig;
class BuildingDesc;

class Building {
public:
    static constexpr int TYPE_STRONGHOLD = 100000;
    static constexpr int TYPE_EMBASSY = 101100;
    static constexpr int TYPE_WALL = 101700;
    static constexpr int STATUS_IDLE = 0;
    static constexpr int STATUS_GONE = -1;

    Building() = default;
    virtual ~Building();

    virtual int getId() const;
    virtual void setId(int id);
    virtual std::string getUID() const;
    virtual void setUID(std::string uid);
    // The lot; 0 or less: none.
    virtual int getPos() const;
    virtual void setPos(int pos);
    // The building type.
    virtual int getItemId() const;
    virtual void setItemId(int itemId);
    virtual int getLevel() const;
    virtual void setLevel(int level);
    // 0 idle; 1, 2, 3, 5 a builder job in hand; -1 gone.
    virtual int getStatus() const;
    virtual void setStatus(int status);
    // The builder queue of the job in hand; 0 when none.
    virtual int getQueueId() const;
    virtual void setQueueId(int queueId);
    virtual int getParam1() const;
    virtual void setParam1(int param1);
    virtual int64_t getUpdateTime() const;
    virtual void setUpdateTime(int64_t updateTime);

    // Status 1 or 2.
    bool isUpgrading() const;
    std::shared_ptr<BuildingDesc> getBuildingDesc() const;
    // The level row of the current level, and of the next (null at the top).
    std::shared_ptr<BuildingConfig> getBuildingConfig() const;
    std::shared_ptr<BuildingConfig> getNextConfig() const;
    // Whether the upgrade may be offered (the upgrade check with an idle builder).
    bool canUpgrade() const;

    // Reads the server record in place: a key that is absent leaves its field.
    // The lot the record names is marked with this building; a lot the
    // building moved away from is freed.
    void fromValueMap(const engine::ValueMap& record);
    // "id", "uid", "pos", "itemid", "level", "status", "updatetime" (decimal text).
    engine::ValueMap toValueMap() const;

    // Tells the index that the city changed. The store calls it on every set,
    // add and reset, the setters of the type and the level on a change.
    static void noteCityChanged();

    // Over the existing buildings of the type (status not -1), ascending id.
    // The highest level above 0 (lowest id on a tie); null when none.
    static std::shared_ptr<Building> getHighestLevelBuilding(int type);
    // Appends to the caller's list without emptying it.
    static void getBuildingsbyID(int type, std::vector<std::shared_ptr<Building>>& buildings);
    static std::vector<std::shared_ptr<Building>> getBuildings(int type);
    static bool hasBuilding(int type);
    static bool hasBuilding(int type, int level);
    // Buildings of the type whose status is 0.
    static int getNormalBuildingCount(int type);
    // The level of the lowest-id stronghold, whatever its status; 0 when none.
    static int getStrongholdLevel();

    // Over every building of the type, whatever its status: the level rows'
    // para1 / para2 read as their leading integer. Sums saturate at 32 bits.
    static int getTotalPara1(int type);
    static int getTotalPara2(int type);
    static int getMaxPara1(int type);
    static int getMaxPara2(int type);

    // Troop capacities (truncated toward zero, held inside 32 bits).
    static int getTrainingMax();
    static int getHealingMax();
    static int getTrapTrainingMax();
    static int getReinforceMax();
    static int getMarchingMax();

private:
    int id_ = 0;
    std::string uid_;
    int pos_ = 0;
    int itemId_ = 0;
    int level_ = 0;
    int status_ = 0;
    int queueId_ = 0;
    int param1_ = 0;
    int64_t updateTime_ = 0;
};
