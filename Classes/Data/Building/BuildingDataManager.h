#pragma once
// The player's city as the server last sent it: every building by its id, the
// builder queues and the research queues by queue id. Records are made here,
// handed out as shared pointers and updated in place by later records of the
// same id; a whole list replaces its set. Nothing is removed one by one: a
// building that is gone stays with status -1 until its set is replaced or the
// store is reset.
//
// One recursive lock guards the single lookups, insertions and emptyings; the
// getters of the live maps take none (GL-thread walks, where the answers are
// applied too).
//
// Use: BuildingDataManager::getInstance()->getBuilding(buildingId)

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "base/Value.h"
#include "core/ProcessInstance.h"

class Building;
class BuildingQueue;
class ResearchQueue;

class BuildingDataManager {
public:
    using BuildingMap = std::map<int, std::shared_ptr<Building>>;
    using BuildingQueueMap = std::map<int, std::shared_ptr<BuildingQueue>>;
    using ResearchQueueMap = std::map<int, std::shared_ptr<ResearchQueue>>;

    // The process-wide store, made once on first call from any thread; null
    // only when it could not be allocated.
    static BuildingDataManager* getInstance();

    BuildingDataManager(const BuildingDataManager&) = delete;
    BuildingDataManager& operator=(const BuildingDataManager&) = delete;
    ~BuildingDataManager();

    // Buildings. A change made through the map itself that keeps its size
    // calls Building::noteCityChanged, as the adds and the reset here do.
    BuildingMap& getBuildings();
    std::shared_ptr<Building> getBuilding(int id);
    // The lowest-id building of the type, whatever its status.
    std::shared_ptr<Building> getBuildingByType(int type);
    // Buildings of the type whose status is not -1.
    int getBuildingCountByType(int type);
    // The building standing on the lot (status not -1); null when none.
    std::shared_ptr<Building> getBuildingByPos(int pos);
    // Replaces the set; elements that are not maps are skipped, and so is a
    // record the city's tables cannot hold (refusalOf) or one on a lot that an
    // earlier record of the list takes, each with one log line. A list naming
    // one id twice is refused whole, with one log line: the set stays as it was.
    void addBuildings(const engine::ValueVector& list);
    // Adds or updates the building of the map's "id"; a map without it is
    // ignored. The answers' handlers refuse a record the city cannot hold
    // (refusalOf) before they store it.
    void addBuilding(const engine::ValueMap& map);
    // Why the city cannot hold the building record ("the type 7 is no
    // building", "the lot 9999 is no lot of the city", "the lot 1 is held by
    // the building 2"), empty when it can. A lot of 0 is a building without
    // one (the wall); a lot held by the record's own id is an update. Before
    // the city's tables are loaded every type and lot passes the tables.
    static std::string refusalOf(const engine::ValueMap& record);

    // Builder queues.
    BuildingQueueMap& getBuildingQueues();
    std::shared_ptr<BuildingQueue> getBuildingQueue(int id);
    // The first usable idle queue, ascending id; the planned duration takes no
    // part in the choice.
    std::shared_ptr<BuildingQueue> getIdleBuildingQueue();
    std::shared_ptr<BuildingQueue> getIdleBuildingQueue(int duration);
    bool hasIdleBuildingQueue();
    // Null as well when the type's or the building's level row is missing.
    std::shared_ptr<BuildingQueue> getIdleConstructionQueue(int type);
    std::shared_ptr<BuildingQueue> getIdleUpgradeQueue(int buildingId);
    std::shared_ptr<BuildingQueue> getIdleRemoveQueue(int buildingId);
    // The list's queues replace all: one it names again is read in place.
    void addBuildingQueues(const engine::ValueVector& list);
    void addBuildingQueue(const engine::ValueMap& map);
    // A finish that will not be answered: the queue is the player's again.
    // True when a queue was waiting for its finish.
    bool restorePendingBuildingQueue(int id);
    bool restorePendingBuildingQueues();

    // Research queues.
    ResearchQueueMap& getResearchQueues();
    std::shared_ptr<ResearchQueue> getResearchQueue(int id);
    std::shared_ptr<ResearchQueue> getIdleResearchQueue();
    bool hasIdleResearchQueue();
    // The first queue of the tech, ascending id, whatever its state.
    std::shared_ptr<ResearchQueue> getResearchQueueByTechId(int techId);
    // The same for the research queues.
    void addResearchQueues(const engine::ValueVector& list);
    void addResearchQueue(const engine::ValueMap& map);
    // Ends the wait of every research queue whose finish is pending; true
    // when one waited.
    bool restorePendingResearchQueues();

    // Empties every container, each in a locked step of its own.
    void resetAllData();

private:
    BuildingDataManager() = default;
    friend class engine::process_instance::Steps;  // runs the private init
    void init();
    // What refusalOf tells from the city's tables alone.
    static std::string tableRefusalOf(const engine::ValueMap& record);

    // Runs the step under the lock, guarded; true when it ran to its end.
    template <typename Step>
    bool locked(Step&& step);
    template <typename Map>
    typename Map::mapped_type lockedFind(Map& map, int key);
    // The single add of every set: update in place, then erase and re-insert.
    template <typename Map>
    void upsert(Map& map, const engine::ValueMap& record);
    template <typename Map>
    void replaceAll(Map& map, const engine::ValueVector& list);
    // The queues of the list only: those it names again are read in place,
    // the others dropped, the new ones added.
    template <typename Map>
    void replaceQueues(Map& map, const engine::ValueVector& list);
    // Ends the pending wait of every queue of the map; true when one waited.
    template <typename Map>
    bool restorePending(Map& map);

    BuildingMap buildings_;
    BuildingQueueMap buildingQueues_;
    ResearchQueueMap researchQueues_;
    std::recursive_mutex mutex_;
};
