/*
 * Loads three world tables into hash maps and answers lookups by id, with one recursive mutex
 * shared by all three. The three loads take the same path: fetch the table, empty the map, then
 * build each record outside the lock and insert it under the lock. Monsters may also be added one
 * at a time, by the same rule that the first record of an id stays.
 */
#include "Config/World/WorldConfigManager.h"

#include <new>
#include <utility>

#include "Constants/GuardedStep.h"
#include "core/ProcessInstance.h"

namespace {
constexpr const char* kOwner = "WorldConfigManager";

// Empties the map under the lock, releasing its storage.
template <typename Map>
void emptyMap(std::recursive_mutex& mutex, Map& map) {
    run_locked(kOwner, mutex, [&] {
        // Swapping with a fresh map gives back the bucket array too, which clear() may keep.
        if (!map.empty()) Map().swap(map);
    });
}

// Adds every row of the table, each under the lock on its own so that readers
// are held up only for one insertion; the first record of an id stays.
template <typename Record, typename Map>
void fillMap(std::recursive_mutex& mutex, Map& map, const ConfigController::ConfigData& table) {
    for (const auto& entry : table) {
        std::shared_ptr<Record> record;
        if (!run_guarded(kOwner, [&] {
                record = std::make_shared<Record>();
                record->fromValueMap(entry.second.asValueMap());
            })) {
            // A row whose record could not be built is skipped, and the rest of the table still
            // loads.
            continue;
        }
        run_locked(kOwner, mutex, [&] {
            map.emplace(record->getId(), record);
        });
    }
}

// The lock is released between the emptying and each insertion, so a lookup during a reload can
// get null for an id that the table does hold.
template <typename Record, typename Map>
void reloadMap(std::recursive_mutex& mutex, Map& map, const char* tableName) {
    ConfigController* controller = ConfigController::getInstance();
    const ConfigController::ConfigDataPtr table = controller ? controller->getConfigDataMap(tableName) : nullptr;
    emptyMap(mutex, map);
    if (table) fillMap<Record>(mutex, map, *table);
}

// Hands back a shared pointer by value, so a record found here stays alive even if a reload
// empties the map right afterwards.
template <typename Map>
typename Map::mapped_type findRecord(std::recursive_mutex& mutex, const Map& map, int id) {
    return find_locked(kOwner, mutex, map, id);
}
}  // namespace

WorldConfigManager::~WorldConfigManager() = default;

WorldConfigManager* WorldConfigManager::getInstance() {
    return engine::process_instance::once<WorldConfigManager>([] { return new (std::nothrow) WorldConfigManager(); },
                                                              &WorldConfigManager::resetWithEngine);
}

WorldConfigManager* WorldConfigManager::init() { return this; }

void WorldConfigManager::loadKingdomWarTitleDescs() {
    reloadMap<KingdomWarTitleDesc>(_mutex, _titles, KingdomWarTitleDesc::TABLE_NAME);
}

void WorldConfigManager::loadMarchDescs() { reloadMap<MarchDesc>(_mutex, _marches, MarchDesc::TABLE_NAME); }

void WorldConfigManager::loadMonsterDescs() { reloadMap<MonsterDesc>(_mutex, _monsters, MonsterDesc::TABLE_NAME); }

std::shared_ptr<KingdomWarTitleDesc> WorldConfigManager::getKingdomWarTitleDesc(int id) const {
    return findRecord(_mutex, _titles, id);
}

std::shared_ptr<MarchDesc> WorldConfigManager::getMarchDesc(int id) const { return findRecord(_mutex, _marches, id); }

std::shared_ptr<MonsterDesc> WorldConfigManager::getMonsterDesc(int id) const {
    return findRecord(_mutex, _monsters, id);
}

const KingdomWarTitleDescMap& WorldConfigManager::getKingdomWarTitleDescs() const { return _titles; }

const MarchDescMap& WorldConfigManager::getMarchDescs() const { return _marches; }

const MonsterDescMap& WorldConfigManager::getMonsterDescs() const { return _monsters; }

void WorldConfigManager::addMonsterDesc(const engine::ValueMap& row) {
    // Built and filled before the lock is taken, so readers wait only for the insertion.
    auto monster = std::make_shared<MonsterDesc>();
    monster->fromValueMap(row);
    run_locked(kOwner, _mutex, [&] {
        _monsters.emplace(monster->getId(), monster);
    });
}

void WorldConfigManager::resetWithEngine() {
    // One lock spans the three swaps, so no locked lookup sees some maps emptied and others still
    // full.
    std::lock_guard<std::recursive_mutex> lock(_mutex);
    KingdomWarTitleDescMap().swap(_titles);
    MarchDescMap().swap(_marches);
    MonsterDescMap().swap(_monsters);
}
