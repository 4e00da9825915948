#include "Config/Equipment/MaterialDesc.h"

#include <utility>

#include "Config/MapUtils.h"
#include "Constants/ValueMapUtils.h"

namespace {
std::map<int, std::shared_ptr<MaterialDesc>>& table() {
    static std::map<int, std::shared_ptr<MaterialDesc>> records;
    return records;
}
}  // namespace

int MaterialDesc::getId() const { return _id; }
void MaterialDesc::setId(int id) { _id = id; }
std::string MaterialDesc::getName() const { return _name; }
void MaterialDesc::setName(std::string name) { _name = std::move(name); }
std::string MaterialDesc::getIcon() const { return _icon; }
void MaterialDesc::setIcon(std::string icon) { _icon = std::move(icon); }
int MaterialDesc::getColor() const { return _color; }
void MaterialDesc::setColor(int color) { _color = color; }

void MaterialDesc::fromValueMap(const engine::ValueMap& row) {
    setId(try_get_int_value(row, "id", 0));
    setName(try_get_string_value(row, "name", ""));
    setIcon(try_get_string_value(row, "icon", ""));
    setColor(try_get_int_value(row, "color", 0));
}

void MaterialDesc::addMaterialDesc(const engine::ValueMap& row) {
    auto record = std::make_shared<MaterialDesc>();
    record->fromValueMap(row);
    table()[record->getId()] = record;
}

std::shared_ptr<MaterialDesc> MaterialDesc::getMaterialDesc(int id) { return game::map::getOrDefault(table(), id, nullptr); }

void MaterialDesc::clearMaterialDescs() { table().clear(); }
