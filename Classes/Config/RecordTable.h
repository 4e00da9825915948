#pragma once
// The class-level tables of records that the table load fills and the
// server's configuration push updates: loading keeps the first record of an
// id, a pushed record replaces the one of its id.

#include <memory>

#include "Config/ConfigController.h"
#include "base/Value.h"

namespace game {
namespace config {

template <typename Record, typename Map>
void loadRecordsFromTable(Map& table, const ConfigController::ConfigData& data) {
    for (const auto& entry : data) {
        auto record = std::make_shared<Record>();
        record->fromValueMap(entry.second.asValueMap());
        table.emplace(record->getId(), record);
    }
}

template <typename Record, typename Map>
void loadRecords(Map& table, const char* tableName) {
    const ConfigController::ConfigDataPtr data = ConfigController::getInstance()->getConfigDataMap(tableName);
    if (data) loadRecordsFromTable<Record>(table, *data);
}

template <typename Record, typename Map>
void addRecord(Map& table, const engine::ValueMap& row) {
    auto record = std::make_shared<Record>();
    record->fromValueMap(row);
    table[record->getId()] = record;
}

}  // namespace config
}  // namespace game
