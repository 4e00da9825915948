// The kingdom tables of the world data store: each kingdom's war data from
// the kingdom-information push and the kingdom list from the server-list answer.
#include <utility>

#include "Constants/GuardedStep.h"
#include "Constants/RecordId.h"
#include "Constants/ValueMapUtils.h"
#include "Data/World/KingdomWarData.h"
#include "Data/World/WorldDataManager.h"
#include "Data/World/WorldServerData.h"

namespace {

constexpr const char* kOwner = "WorldDataManager";

// Empties the table into a fresh one of 10 buckets, so its bucket storage is
// given back; an empty table is left alone.
template <typename Map>
void clearTable(Map& table) {
    if (table.empty()) return;
    Map(10).swap(table);
}

// Stores the record unless its key is present: a present key already holds the
// record that was re-read in place.
template <typename Map>
void keep(std::recursive_mutex& mutex, Map& table, int32_t key, typename Map::mapped_type record) {
    run_locked(kOwner, mutex, [&] { table.emplace(key, std::move(record)); });
}

}  // namespace

std::shared_ptr<KingdomWarData> WorldDataManager::getKingdomWarData(int32_t serverId) const {
    return find_locked(kOwner, kingdomWarMutex_, kingdomWarDatas_, serverId);
}

void WorldDataManager::addKingdomWarData(const engine::ValueMap& answer) {
    // A kingdom that is no whole number names no kingdom.
    if (!isWholeNumber(answer, "server_id")) return;
    const int32_t serverId = try_get_int_value(answer, "server_id", 0);
    std::shared_ptr<KingdomWarData> record = getKingdomWarData(serverId);
    if (record == nullptr) record = std::make_shared<KingdomWarData>();
    record->fromValueMap(answer);
    keep(kingdomWarMutex_, kingdomWarDatas_, serverId, std::move(record));
}

std::shared_ptr<WorldServerData> WorldDataManager::getWorldServerData(int32_t serverId) const {
    return find_locked(kOwner, worldServerMutex_, worldServerDatas_, serverId);
}

void WorldDataManager::addWorldServerData(const engine::ValueMap& answer) {
    forEachValueMapVector(answer, "list", [this](const engine::ValueMap& entry) {
        if (!isWholeNumber(entry, "id")) return;
        const int32_t serverId = try_get_int_value(entry, "id", 0);
        std::shared_ptr<WorldServerData> record = getWorldServerData(serverId);
        if (record == nullptr) record = std::make_shared<WorldServerData>();
        record->fromValueMap(entry);
        keep(worldServerMutex_, worldServerDatas_, serverId, std::move(record));
    });
}

const WorldDataManager::WorldServerMap& WorldDataManager::getWorldServerDatas() const { return worldServerDatas_; }

void WorldDataManager::resetKingdomData() {
    run_locked(kOwner, kingdomWarMutex_, [this] { clearTable(kingdomWarDatas_); });
    run_locked(kOwner, worldServerMutex_, [this] { clearTable(worldServerDatas_); });
}
