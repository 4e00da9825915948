#pragma once
// The class-level tables of records that the table load fills and the
// server's configuration push updates, and the registry's caches of owned
// plain pointers: loading keeps the first record of an id, a pushed record
// replaces the one of its id.
// Loads run on the table load's thread, pushes on the GL thread; the helpers take no lock.

#include <memory>
#include <optional>

#include "Config/ConfigController.h"
#include "Constants/ValueMapUtils.h"
#include "base/Log.h"
#include "base/Value.h"

namespace game {
namespace config {

// The row of a table entry when it holds every required attribute; otherwise
// null, after the line "<owner> skipped record <id>: no ...", so one bad row
// is lost and not the rest of its table.
template <typename Entry, typename Keys>
std::optional<RowView> requiredRow(const char* owner, const std::string& id, const Entry& entry,
                                   const Keys& requiredKeys) {
    const RowView row = entry.asValueMap();
    for (const char* key : requiredKeys) {
        if (!valuemap_contains_key(row, key)) {
            engine::Log::error("%s skipped record %s: no \"%s\"", owner, id.c_str(), key);
            return std::nullopt;
        }
    }
    return row;
}

// Every record of the table into a table of shared records.
template <typename Record, typename Map>
void loadRecordsFromTable(Map& table, const ConfigController::ConfigData& data) {
    for (const auto& entry : data) {
        auto record = std::make_shared<Record>();
        record->fromValueMap(entry.second.asValueMap());
        table.emplace(record->getId(), record);
    }
}

// The same load into a cache of plain pointers that owns its records: a
// record whose id is already held is freed.
template <typename Record, typename Map>
void loadOwnedRecordsFromTable(Map& cache, const ConfigController::ConfigData& data) {
    for (const auto& entry : data) {
        auto record = std::make_unique<Record>();
        record->fromValueMap(entry.second.asValueMap());
        if (cache.emplace(record->getId(), record.get()).second) record.release();
    }
}

template <typename Record, typename Map>
void loadRecords(Map& table, const char* tableName) {
    const ConfigController::ConfigDataPtr data = ConfigController::getInstance()->getConfigDataMap(tableName);
    if (data) loadRecordsFromTable<Record>(table, *data);
}

template <typename Record, typename Map>
void addRecord(Map& table, RowView row) {
    auto record = std::make_shared<Record>();
    record->fromValueMap(row);
    table[record->getId()] = record;
}

}  // namespace config
}  // namespace game
