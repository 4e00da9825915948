#include "Config/Item/ItemDesc.h"

#include <utility>

#include "Config/MapUtils.h"
#include "Constants/ValueMapUtils.h"

namespace {
std::map<int, std::shared_ptr<ItemDesc>>& table() {
    static std::map<int, std::shared_ptr<ItemDesc>> records;
    return records;
}
}  // namespace

int ItemDesc::getId() const { return _id; }
void ItemDesc::setId(int id) { _id = id; }
std::string ItemDesc::getName() const { return _name; }
void ItemDesc::setName(std::string name) { _name = std::move(name); }
std::string ItemDesc::getIcon() const { return _icon; }
void ItemDesc::setIcon(std::string icon) { _icon = std::move(icon); }

void ItemDesc::fromValueMap(const engine::ValueMap& row) {
    setId(try_get_int_value(row, "id", 0));
    setName(try_get_string_value(row, "name", ""));
    setIcon(try_get_string_value(row, "icon", ""));
}

void ItemDesc::addItemDesc(const engine::ValueMap& row) {
    auto record = std::make_shared<ItemDesc>();
    record->fromValueMap(row);
    table()[record->getId()] = record;
}

std::shared_ptr<ItemDesc> ItemDesc::getItemDesc(int id) { return game::map::getOrDefault(table(), id, nullptr); }

void ItemDesc::clearItemDescs() { table().clear(); }
