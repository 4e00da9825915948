/*
 * Keeps gem records in one map by id and turns the effects text of a row into a list of id and
 * value pairs. Loading and pushing both hand that map to the shared record helpers, and
 * fromValueMap fills a record from a row, with the text parsed last. Lookups return shared
 * pointers, so a record that a caller still holds outlives its replacement or a cleared table.
 */
#include "Config/Equipment/GemConfig.h"

#include <cmath>
#include <utility>

#include "Config/MapUtils.h"
#include "Config/RecordTable.h"
#include "Constants/ValueMapUtils.h"

namespace {
// The map is created on the first call; C++ guards that creation between threads, but not later
// use of the map.
GemConfigMap& table() {
    // Never destroyed: a load still running at the exit may fill it.
    static auto* const configs = new GemConfigMap();
    return *configs;
}

// An effect id must be a number an int can hold once truncated.
bool fitsEffectId(float number) {
    // The upper bound is strict because 2147483647 has no float form and would round up to
    // 2147483648, one past the int range. The largest float that passes is 2147483520. Converting
    // a float outside the range to int is undefined behaviour.
    return std::isfinite(number) && number >= -2147483648.0f && number < 2147483648.0f;
}
}  // namespace

int GemConfig::getId() const { return _id; }
void GemConfig::setId(int id) { _id = id; }
int GemConfig::getType() const { return _type; }
void GemConfig::setType(int type) { _type = type; }
int GemConfig::getColor() const { return _color; }
void GemConfig::setColor(int color) { _color = color; }
std::string GemConfig::getName() const { return _name; }
void GemConfig::setName(std::string name) { _name = std::move(name); }
std::string GemConfig::getDescription() const { return _description; }
void GemConfig::setDescription(std::string description) { _description = std::move(description); }
std::string GemConfig::getIcon() const { return _icon; }
void GemConfig::setIcon(std::string icon) { _icon = std::move(icon); }
std::string GemConfig::getEffects() const { return _effects; }
// Changes the text only; getGemEffects keeps its list until fromValueMap parses again.
void GemConfig::setEffects(std::string effects) { _effects = std::move(effects); }

// The reference points into the record, so hold the record's shared pointer while using it.
const std::vector<GemEffect>& GemConfig::getGemEffects() const { return _gemEffects; }

void GemConfig::fromValueMap(RowView row) {
    setId(try_get_int_value(row, "id", 0));
    setType(try_get_int_value(row, "type", 0));
    setColor(try_get_int_value(row, "color", 0));
    setName(try_get_string_value(row, "name", ""));
    setDescription(try_get_string_value(row, "description", ""));
    setIcon(try_get_string_value(row, "icon", ""));
    setEffects(try_get_string_value(row, "effects", ""));
    // Must follow setEffects, since it reads the stored text and not the row.
    parseEffects();
}

void GemConfig::parseEffects() {
    // Without this, reading a second row into the same record would append to the effects of the
    // first.
    game::map::clear(_gemEffects);
    // For example, "101;5|102;2.5|7" gives the effects {101, 5} and {102, 2.5}; the piece "7" has
    // a single number and is dropped.
    for (const std::string& piece : getStringVectorFromString(_effects, "|")) {
        const std::vector<float> numbers = getFloatVectorFromString(piece, ";");
        if (numbers.size() < 2) continue;
        // An id beyond the int range names no effect.
        if (!fitsEffectId(numbers[0])) continue;
        // The cast drops the fraction, so 3.9 becomes id 3. The id has passed through a float,
        // which is exact for whole numbers only up to 16777216; 16777217 would arrive as 16777216.
        _gemEffects.push_back(GemEffect{static_cast<int>(numbers[0]), numbers[1]});
    }
}

void GemConfig::loadGemConfig() { game::config::loadRecords<GemConfig>(table(), TABLE_NAME); }

void GemConfig::addGemConfig(const engine::ValueMap& row) { game::config::addRecord<GemConfig>(table(), row); }

const GemConfigMap& GemConfig::getGemConfigs() { return table(); }

std::shared_ptr<GemConfig> GemConfig::getGemConfig(int id) { return game::map::getOrDefault(table(), id, nullptr); }

void GemConfig::clearGemConfigs() { table().clear(); }
