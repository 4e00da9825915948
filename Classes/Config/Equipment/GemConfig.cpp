#include "Config/Equipment/GemConfig.h"

#include <utility>

#include "Config/MapUtils.h"
#include "Constants/ValueMapUtils.h"

namespace {
std::map<int, std::shared_ptr<GemConfig>>& table() {
    static std::map<int, std::shared_ptr<GemConfig>> records;
    return records;
}
}  // namespace

int GemConfig::getId() const { return _id; }
void GemConfig::setId(int id) { _id = id; }
std::string GemConfig::getName() const { return _name; }
void GemConfig::setName(std::string name) { _name = std::move(name); }
std::string GemConfig::getIcon() const { return _icon; }
void GemConfig::setIcon(std::string icon) { _icon = std::move(icon); }
int GemConfig::getColor() const { return _color; }
void GemConfig::setColor(int color) { _color = color; }

void GemConfig::fromValueMap(const engine::ValueMap& row) {
    setId(try_get_int_value(row, "id", 0));
    setName(try_get_string_value(row, "name", ""));
    setIcon(try_get_string_value(row, "icon", ""));
    setColor(try_get_int_value(row, "color", 0));
}

void GemConfig::addGemConfig(const engine::ValueMap& row) {
    auto record = std::make_shared<GemConfig>();
    record->fromValueMap(row);
    table()[record->getId()] = record;
}

std::shared_ptr<GemConfig> GemConfig::getGemConfig(int id) { return game::map::getOrDefault(table(), id, nullptr); }

void GemConfig::clearGemConfigs() { table().clear(); }
