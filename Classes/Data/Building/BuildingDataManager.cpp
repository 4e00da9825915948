/*
 * Holds the player's buildings, builder queues and research queues in three maps keyed by id, fed
 * from server records and read through shared pointers. Single records go through upsert, which
 * reads into the object already stored under the id or makes a new one. A building list is checked
 * first, then replaces its set with new objects, while a queue list keeps the objects it names
 * again. Lookups copy a pointer out under the shared lock. After the building set changes, the
 * code calls Building::noteCityChanged so that the type index is rebuilt. The store also registers
 * the functions through which the rule tables ask about the city.
 */
#include "Data/Building/BuildingDataManager.h"

#include "base/Log.h"

#include <iterator>
#include <new>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Config/Arm/ArmConfig.h"
#include "Config/Building/BuildingConfig.h"
#include "Config/Building/BuildingConfigManager.h"
#include "Config/Building/BuildingDesc.h"
#include "Config/Building/BuildingPosition.h"
#include "Config/MapUtils.h"
#include "Config/Science/ScienceConfig.h"
#include "Constants/RecordId.h"
#include "Constants/GuardedStep.h"
#include "Constants/ValueMapUtils.h"
#include "Data/Building/Building.h"
#include "Data/Queue/BuildingQueue.h"
#include "Data/Queue/ResearchQueue.h"
#include "core/ProcessInstance.h"

namespace {
constexpr const char* kOwner = "BuildingDataManager";

// The rule tables ask the city what it has through these.
void installTableQueries() {
    // Gone buildings do not count here, since getHighestLevelBuilding skips them. No match reads
    // as level 0.
    BuildingConfig::setHighestLevelFunction([](int type) {
        const std::shared_ptr<Building> highest = Building::getHighestLevelBuilding(type);
        return highest ? highest->getLevel() : 0;
    });
    // A plot whose building has status -1 reads as free, because getBuildingByPos passes over it;
    // so does every plot while there is no store.
    BuildingPosition::setPlotInUseFunction([](int plotId) {
        BuildingDataManager* store = BuildingDataManager::getInstance();
        return store != nullptr && store->getBuildingByPos(plotId) != nullptr;
    });
    ArmConfig::setTrapTrainingMaxFunction([] { return Building::getTrapTrainingMax(); });
    // A research's building requirement reads the first building (lowest id)
    // of its type whatever its status: a removed one still decides.
    ScienceConfig::setBuildingLevelFunction([](int type) -> std::optional<int> {
        BuildingDataManager* store = BuildingDataManager::getInstance();
        const std::shared_ptr<Building> first = store != nullptr ? store->getBuildingByType(type) : nullptr;
        // An empty optional keeps "no such building" apart from a building at level 0.
        if (!first) return std::nullopt;
        return first->getLevel();
    });
}

// A duration in whole seconds of a level row's time.
int wholeSeconds(double seconds) {
    // The negated test also catches NaN, which fails every comparison and must not reach the cast.
    if (!(seconds > 0)) return 0;
    // A cast of a value beyond the int range is undefined, so it is capped first: 90.9 gives 90,
    // 3000000000.0 gives 2147483647.
    if (seconds >= 2147483647.0) return 2147483647;
    return static_cast<int>(seconds);
}
}  // namespace

// ---- Creation ------------------------------------------------------------

BuildingDataManager* BuildingDataManager::getInstance() {
    return engine::process_instance::once<BuildingDataManager>([] { return new (std::nothrow) BuildingDataManager(); },
                                                               [](BuildingDataManager& held) {
                                                                   // The instance outlives a reset, so pointers to the
                                                                   // store stay valid; it is emptied and the table
                                                                   // functions are registered again.
                                                                   held.resetAllData();
                                                                   installTableQueries();
                                                               });
}

void BuildingDataManager::init() { installTableQueries(); }

BuildingDataManager::~BuildingDataManager() = default;

// A return inside the step leaves only the lambda, not the calling method, so the searches below
// hand their result out through a captured variable. The mutex is recursive: a step may enter
// locked again on the same thread.
template <typename Step>
bool BuildingDataManager::locked(Step&& step) {
    return run_locked(kOwner, mutex_, std::forward<Step>(step));
}

// Returns a copy of the shared pointer, so the object stays alive for the caller even if its entry
// is erased afterwards. A missing key and a step that failed both give null.
template <typename Map>
typename Map::mapped_type BuildingDataManager::lockedFind(Map& map, int key) {
    typename Map::mapped_type found;
    locked([&] { found = game::map::getOrDefault(map, key, typename Map::mapped_type()); });
    return found;
}

// Finds or makes the object, reads the record into it, then stores it under its id. An object
// already known keeps its identity, so holders of its pointer see the new values. If reading into
// a known object fails, it stays stored with whatever was read up to then.
template <typename Map>
void BuildingDataManager::upsert(Map& map, const engine::ValueMap& record) {
    if (!valuemap_contains_key(record, "id")) return;
    // A malformed id would key a record that was never there.
    if (!isWholeNumber(record, "id")) {
        engine::Log::info("BuildingDataManager: malformed record dropped, \"id\" is no whole number");
        return;
    }
    const int id = try_get_int_value(record, "id", 0);
    typename Map::mapped_type held = lockedFind(map, id);
    const bool known = held != nullptr;
    if (!known) held = std::make_shared<typename Map::mapped_type::element_type>();
    // Read outside the lock; a new record whose read failed is not stored half-read.
    if (!run_guarded(kOwner, [&] { held->fromValueMap(record); }) && !known) return;
    locked([&] {
        // emplace does nothing when the key exists, so the erase is needed for the insertion to
        // take effect, for instance over an entry holding a null pointer. The local pointer keeps
        // the object alive in between.
        map.erase(id);
        map.emplace(id, held);
    });
}

template <typename Map>
bool BuildingDataManager::restorePending(Map& map) {
    bool restored = false;
    locked([&] {
        for (const auto& entry : map) {
            // Only queues that were really pending set the result, so false means nothing changed.
            if (!entry.second || !entry.second->isPending()) continue;
            entry.second->setPending(false);
            restored = true;
        }
    });
    return restored;
}

// Clearing first means that upsert finds no earlier object and makes new ones: a pointer handed
// out before the call keeps the old object and gets no further updates. The clearing and each
// insertion take the lock separately.
template <typename Map>
void BuildingDataManager::replaceAll(Map& map, const engine::ValueVector& list) {
    locked([&] { game::map::clear(map); });
    forEachValueMapVector(list, [&](const engine::ValueMap& record) { upsert(map, record); });
}

// Drops unlisted queues, then upserts the listed ones. With queues 1 and 2 held and a list naming
// 2 and 3, queue 1 is erased, 2 is updated in the same object and 3 is made.
template <typename Map>
void BuildingDataManager::replaceQueues(Map& map, const engine::ValueVector& list) {
    std::set<int> listed;
    forEachValueMapVector(list, [&listed](const engine::ValueMap& record) {
        if (isWholeNumber(record, "id")) listed.insert(try_get_int_value(record, "id", 0));
    });
    // A queue the list names again is read in place: a screen holding it sees the new times.
    locked([&] {
        // erase returns the iterator after the removed entry, so the loop never advances from an
        // erased one.
        for (auto it = map.begin(); it != map.end();) it = listed.count(it->first) ? std::next(it) : map.erase(it);
    });
    forEachValueMapVector(list, [&](const engine::ValueMap& record) { upsert(map, record); });
}

// ---- Buildings -------------------------------------------------------------

BuildingDataManager::BuildingMap& BuildingDataManager::getBuildings() { return buildings_; }

std::shared_ptr<Building> BuildingDataManager::getBuilding(int id) { return lockedFind(buildings_, id); }

// The map is walked in ascending id and the walk stops at the first match, which gives the lowest
// id.
std::shared_ptr<Building> BuildingDataManager::getBuildingByType(int type) {
    std::shared_ptr<Building> found;
    locked([&] {
        for (const auto& entry : buildings_) {
            if (entry.second && entry.second->getItemId() == type) {
                found = entry.second;
                return;
            }
        }
    });
    return found;
}

int BuildingDataManager::getBuildingCountByType(int type) {
    int count = 0;
    for (const auto& entry : buildings_) {
        if (entry.second && entry.second->getItemId() == type && entry.second->getStatus() != Building::STATUS_GONE) {
            ++count;
        }
    }
    return count;
}

std::shared_ptr<Building> BuildingDataManager::getBuildingByPos(int pos) {
    // Buildings without a lot carry 0 or less; without this test a search for 0 would return one
    // of them as a holder.
    if (pos <= 0) return nullptr;
    std::shared_ptr<Building> found;
    locked([&] {
        for (const auto& entry : buildings_) {
            const std::shared_ptr<Building>& building = entry.second;
            // A gone building may still carry its old lot, so the status has to be tested as well
            // as the position.
            if (building && building->getPos() == pos && building->getStatus() != Building::STATUS_GONE) {
                found = building;
                return;
            }
        }
    });
    return found;
}

namespace {

// The lot the record names, 0 for none; absent, the stored building's.
int lotOf(const engine::ValueMap& record, const Building* stored) {
    // An update that leaves out "pos" is judged by the lot the building has now; a new record
    // without it has none.
    return try_get_int_value(record, "pos", stored != nullptr ? stored->getPos() : 0);
}

// A record without "status" counts as standing.
bool gone(const engine::ValueMap& record) {
    return try_get_int_value(record, "status", 0) == Building::STATUS_GONE;
}

std::string heldLot(int pos, int holder) {
    return "the lot " + std::to_string(pos) + " is held by the building " + std::to_string(holder);
}

}  // namespace

// Asks the tables first, then the stored city. If building 2 stands on lot 1, a record with id 5
// and pos 1 is refused with "the lot 1 is held by the building 2", while one with id 2 and pos 1
// passes as an update.
std::string BuildingDataManager::refusalOf(const engine::ValueMap& record) {
    std::string refusal = tableRefusalOf(record);
    BuildingDataManager* store = getInstance();
    if (!refusal.empty() || store == nullptr || !valuemap_contains_key(record, "id")) return refusal;
    // An answer for the building on the lot updates it; another id cannot share
    // it, even gone: the lot would then name that one and look free.
    const int id = try_get_int_value(record, "id", 0);
    const std::shared_ptr<Building> stored = store->getBuilding(id);
    const int pos = lotOf(record, stored.get());
    if (pos <= 0) return refusal;
    const std::shared_ptr<Building> holder = store->getBuildingByPos(pos);
    if (holder != nullptr && holder->getId() != id) refusal = heldLot(pos, holder->getId());
    return refusal;
}

std::string BuildingDataManager::tableRefusalOf(const engine::ValueMap& record) {
    BuildingConfigManager* tables = BuildingConfigManager::getInstance();
    // The lots come with the city's tables: without them nothing can be told.
    if (tables == nullptr || tables->getBuildingPositions().empty()) return std::string();
    if (valuemap_contains_key(record, "itemid")) {
        const int type = try_get_int_value(record, "itemid", 0);
        // The whole-number test is needed besides the lookup: malformed text could otherwise pass
        // as whatever integer it is read as.
        if (!isWholeNumber(record, "itemid") || tables->getBuildingDesc(type) == nullptr) {
            return "the type " + valuemap_safe_get(record, "itemid").asString() + " is no building";
        }
    }
    if (valuemap_contains_key(record, "pos")) {
        const int pos = try_get_int_value(record, "pos", 0);
        // Lot 0 passes without a lookup, as it means a building with no lot.
        if (!isWholeNumber(record, "pos") || (pos != 0 && tables->getBuildingPosition(pos) == nullptr)) {
            return "the lot " + valuemap_safe_get(record, "pos").asString() + " is no lot of the city";
        }
    }
    return std::string();
}

void BuildingDataManager::addBuildings(const engine::ValueVector& list) {
    // The first pass only looks for repeated ids, before anything is touched, so a refused list
    // leaves the stored set as it was. Ids that are no whole number are not counted; upsert drops
    // those records later.
    std::set<int> ids;
    bool repeated = false;
    forEachValueMapVector(list, [&](const engine::ValueMap& record) {
        if (isWholeNumber(record, "id") && !ids.insert(try_get_int_value(record, "id", 0)).second) repeated = true;
    });
    if (repeated) {
        engine::Log::info("BuildingDataManager: building list refused, it names one id twice");
        return;
    }
    engine::ValueVector held;
    held.reserve(list.size());
    // The lots that standing buildings of the records held so far take,
    // against the list itself: the set it replaces does not count.
    std::map<int, int> holders;
    forEachValueMapVector(list, [&](const engine::ValueMap& record) {
        std::string refusal = tableRefusalOf(record);
        const int pos = lotOf(record, nullptr);
        if (refusal.empty() && pos > 0) {
            const auto holder = holders.find(pos);
            // The first standing record on a lot wins. With ids 1 and 2 both on lot 4, the second
            // is refused, even if it is gone. A gone record that comes first takes no lot, so a
            // later standing one is still accepted.
            if (holder != holders.end()) {
                refusal = heldLot(pos, holder->second);
            } else if (!gone(record)) {
                holders.emplace(pos, try_get_int_value(record, "id", 0));
            }
        }
        if (refusal.empty()) {
            held.emplace_back(record);
        } else {
            engine::Log::info("BuildingDataManager: building record refused, %s", refusal.c_str());
        }
    });
    replaceAll(buildings_, held);
    // Called after the set is filled, so that an index made again from here on sees the new
    // buildings. The new set may be as large as the old one, so its size alone would not show the
    // change.
    Building::noteCityChanged();
}

// Makes no check of type or lot itself; callers ask refusalOf beforehand.
void BuildingDataManager::addBuilding(const engine::ValueMap& map) {
    upsert(buildings_, map);
    Building::noteCityChanged();
}

// ---- Builder queues ----------------------------------------------------------

BuildingDataManager::BuildingQueueMap& BuildingDataManager::getBuildingQueues() { return buildingQueues_; }

std::shared_ptr<BuildingQueue> BuildingDataManager::getBuildingQueue(int id) {
    return lockedFind(buildingQueues_, id);
}

std::shared_ptr<BuildingQueue> BuildingDataManager::getIdleBuildingQueue() {
    std::shared_ptr<BuildingQueue> found;
    locked([&] {
        for (const auto& entry : buildingQueues_) {
            if (entry.second && entry.second->isAvailableAndIdle()) {
                found = entry.second;
                return;
            }
        }
    });
    return found;
}

std::shared_ptr<BuildingQueue> BuildingDataManager::getIdleBuildingQueue(int /*duration*/) {
    return getIdleBuildingQueue();
}

bool BuildingDataManager::hasIdleBuildingQueue() { return getIdleBuildingQueue() != nullptr; }

// Takes the time from the row of the type's lowest level. The duration does not affect which queue
// is chosen, so this and the next two methods differ from the plain idle search only in returning
// null when a row is missing.
std::shared_ptr<BuildingQueue> BuildingDataManager::getIdleConstructionQueue(int type) {
    BuildingConfigManager* tables = BuildingConfigManager::getInstance();
    const std::shared_ptr<BuildingDesc> desc = tables != nullptr ? tables->getBuildingDesc(type) : nullptr;
    if (!desc) return nullptr;
    const std::shared_ptr<BuildingConfig> config = BuildingConfig::getBuildingConfig(desc->getId(), desc->getMinLevel());
    if (!config) return nullptr;
    return getIdleBuildingQueue(wholeSeconds(config->getActualTime()));
}

// The row is that of the building's current level, not of the next one.
std::shared_ptr<BuildingQueue> BuildingDataManager::getIdleUpgradeQueue(int buildingId) {
    const std::shared_ptr<Building> building = getBuilding(buildingId);
    const std::shared_ptr<BuildingConfig> config = building ? building->getBuildingConfig() : nullptr;
    if (!config) return nullptr;
    return getIdleBuildingQueue(wholeSeconds(config->getActualTime()));
}

std::shared_ptr<BuildingQueue> BuildingDataManager::getIdleRemoveQueue(int buildingId) {
    const std::shared_ptr<Building> building = getBuilding(buildingId);
    const std::shared_ptr<BuildingConfig> config = building ? building->getBuildingConfig() : nullptr;
    if (!config) return nullptr;
    return getIdleBuildingQueue(config->getDestroyTime());
}

void BuildingDataManager::addBuildingQueues(const engine::ValueVector& list) { replaceQueues(buildingQueues_, list); }

void BuildingDataManager::addBuildingQueue(const engine::ValueMap& map) { upsert(buildingQueues_, map); }

bool BuildingDataManager::restorePendingBuildingQueue(int id) {
    const std::shared_ptr<BuildingQueue> queue = getBuildingQueue(id);
    // Tested before clearing, so a second call for the same finish returns false.
    if (!queue || !queue->isPending()) return false;
    queue->setPending(false);
    return true;
}

bool BuildingDataManager::restorePendingBuildingQueues() { return restorePending(buildingQueues_); }

// ---- Research queues -----------------------------------------------------------

BuildingDataManager::ResearchQueueMap& BuildingDataManager::getResearchQueues() { return researchQueues_; }

std::shared_ptr<ResearchQueue> BuildingDataManager::getResearchQueue(int id) {
    return lockedFind(researchQueues_, id);
}

std::shared_ptr<ResearchQueue> BuildingDataManager::getIdleResearchQueue() {
    std::shared_ptr<ResearchQueue> found;
    locked([&] {
        for (const auto& entry : researchQueues_) {
            if (entry.second && entry.second->isAvailableAndIdle()) {
                found = entry.second;
                return;
            }
        }
    });
    return found;
}

bool BuildingDataManager::hasIdleResearchQueue() { return getIdleResearchQueue() != nullptr; }

// Queues are matched by tech alone, so the result may be idle or pending; callers check its state
// themselves.
std::shared_ptr<ResearchQueue> BuildingDataManager::getResearchQueueByTechId(int techId) {
    std::shared_ptr<ResearchQueue> found;
    locked([&] {
        for (const auto& entry : researchQueues_) {
            if (entry.second && entry.second->getTechId() == techId) {
                found = entry.second;
                return;
            }
        }
    });
    return found;
}

void BuildingDataManager::addResearchQueues(const engine::ValueVector& list) { replaceQueues(researchQueues_, list); }

void BuildingDataManager::addResearchQueue(const engine::ValueMap& map) { upsert(researchQueues_, map); }

bool BuildingDataManager::restorePendingResearchQueues() { return restorePending(researchQueues_); }

// ---- Reset -------------------------------------------------------------------

void BuildingDataManager::resetAllData() {
    // Each map is emptied in its own guarded step, so a failure in one does not keep the others
    // from being emptied. The index is told right after the buildings go.
    locked([&] { game::map::clear(buildings_); });
    Building::noteCityChanged();
    locked([&] { game::map::clear(buildingQueues_); });
    locked([&] { game::map::clear(researchQueues_); });
}
