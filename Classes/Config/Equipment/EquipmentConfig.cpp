#include "Config/Equipment/EquipmentConfig.h"

#include <utility>

#include "Config/MapUtils.h"
#include "Constants/ValueMapUtils.h"

namespace {
std::map<int, std::shared_ptr<EquipmentConfig>>& table() {
    static std::map<int, std::shared_ptr<EquipmentConfig>> records;
    return records;
}
}  // namespace

int EquipmentConfig::getId() const { return _id; }
void EquipmentConfig::setId(int id) { _id = id; }
std::string EquipmentConfig::getName() const { return _name; }
void EquipmentConfig::setName(std::string name) { _name = std::move(name); }

void EquipmentConfig::fromValueMap(const engine::ValueMap& row) {
    setId(try_get_int_value(row, "id", 0));
    setName(try_get_string_value(row, "name", ""));
}

void EquipmentConfig::addEquipmentConfig(const engine::ValueMap& row) {
    auto record = std::make_shared<EquipmentConfig>();
    record->fromValueMap(row);
    table()[record->getId()] = record;
}

std::shared_ptr<EquipmentConfig> EquipmentConfig::getEquipmentConfig(int id) { return game::map::getOrDefault(table(), id, nullptr); }

void EquipmentConfig::clearEquipmentConfigs() { table().clear(); }
