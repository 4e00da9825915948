#pragma once
// Holder of three world tables: kingdom titles ("title_des"), march animations
// ("march_des") and world monsters ("monster_des"), each a hash map from id to
// shared record.
//
// The loads run on the table-loading thread, monsters that come with world
// tile data are added on the thread that parses them, and lookups come from
// screens and world logic; so every load, lookup and insertion takes the
// manager's recursive mutex, while records are built outside it. The map
// getters hand out the maps themselves without the lock: use them only once
// loading has finished. Exceptions inside the locked work are logged, never
// thrown to the caller.

#include <memory>
#include <mutex>
#include <unordered_map>

#include "Config/ConfigController.h"
#include "Config/World/KingdomWarTitleDesc.h"
#include "Config/World/MarchDesc.h"
#include "Config/World/MonsterDesc.h"
#include "base/RefCounted.h"
#include "base/Value.h"

using KingdomWarTitleDescMap = std::unordered_map<int, std::shared_ptr<KingdomWarTitleDesc>>;
using MarchDescMap = std::unordered_map<int, std::shared_ptr<MarchDesc>>;
using MonsterDescMap = std::unordered_map<int, std::shared_ptr<MonsterDesc>>;

class WorldConfigManager : public engine::RefCounted {
public:
    ~WorldConfigManager() override;

    // The process-wide manager, made once (thread-safe) and kept until exit.
    static WorldConfigManager* getInstance();
    // Does nothing.
    WorldConfigManager* init();

    // Each empties its map and refills it from its table, the first row of an
    // id winning; a missing table leaves the map empty.
    void loadKingdomWarTitleDescs();
    void loadMarchDescs();
    void loadMonsterDescs();

    // The record of the id, or null.
    std::shared_ptr<KingdomWarTitleDesc> getKingdomWarTitleDesc(int id) const;
    std::shared_ptr<MarchDesc> getMarchDesc(int id) const;
    std::shared_ptr<MonsterDesc> getMonsterDesc(int id) const;

    // The maps themselves, taken without the lock.
    const KingdomWarTitleDescMap& getKingdomWarTitleDescs() const;
    const MarchDescMap& getMarchDescs() const;
    const MonsterDescMap& getMonsterDescs() const;

    // A monster that came with world tile data; a monster already held under
    // its id stays and the new one is dropped.
    void addMonsterDesc(const engine::ValueMap& row);

private:
    WorldConfigManager() = default;
    // Engine reset: empties every map.
    void resetWithEngine();

    mutable std::recursive_mutex _mutex;
    KingdomWarTitleDescMap _titles;
    MarchDescMap _marches;
    MonsterDescMap _monsters;
};
