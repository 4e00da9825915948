#include "Config/Item/ItemConfig.h"

#include <utility>

#include "Config/MapUtils.h"
#include "Constants/ValueMapUtils.h"

namespace {
std::map<int, std::shared_ptr<ItemConfig>>& table() {
    static std::map<int, std::shared_ptr<ItemConfig>> records;
    return records;
}
}  // namespace

int ItemConfig::getId() const { return _id; }
void ItemConfig::setId(int id) { _id = id; }
int ItemConfig::getPara1() const { return _para1; }
void ItemConfig::setPara1(int para1) { _para1 = para1; }
int ItemConfig::getPara2() const { return _para2; }
void ItemConfig::setPara2(int para2) { _para2 = para2; }

void ItemConfig::fromValueMap(const engine::ValueMap& row) {
    setId(try_get_int_value(row, "id", 0));
    setPara1(try_get_int_value(row, "para1", 0));
    setPara2(try_get_int_value(row, "para2", 0));
}

void ItemConfig::addItemConfig(const engine::ValueMap& row) {
    auto record = std::make_shared<ItemConfig>();
    record->fromValueMap(row);
    table()[record->getId()] = record;
}

std::shared_ptr<ItemConfig> ItemConfig::getItemConfig(int id) { return game::map::getOrDefault(table(), id, nullptr); }

void ItemConfig::clearItemConfigs() { table().clear(); }
