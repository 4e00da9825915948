/*
 * Turns rows of the gift table into shared records and finds them again by id or by gift type.
 * Loading, pushed rows, lookups and clearing all work on one map that is created at its first use,
 * so a lookup made before the load finds an empty map and returns null.
 */
#include "Config/Alliance/AllianceGiftDesc.h"

#include "Config/MapUtils.h"
#include "Config/RecordTable.h"
#include "Constants/ValueMapUtils.h"

namespace {
AllianceGiftDescMap& table() {
    // Never destroyed: a load still running at the exit may fill it.
    static auto* const descs = new AllianceGiftDescMap();
    return *descs;
}
}  // namespace

int AllianceGiftDesc::getId() const { return _id; }
void AllianceGiftDesc::setId(int id) { _id = id; }
std::string AllianceGiftDesc::getName() const { return _name; }
void AllianceGiftDesc::setName(std::string name) { _name = std::move(name); }
std::string AllianceGiftDesc::getIcon() const { return _icon; }
void AllianceGiftDesc::setIcon(std::string icon) { _icon = std::move(icon); }
int AllianceGiftDesc::getType() const { return _type; }
void AllianceGiftDesc::setType(int type) { _type = type; }
int AllianceGiftDesc::getExp() const { return _exp; }
void AllianceGiftDesc::setExp(int exp) { _exp = exp; }

// The last argument of each read is the fallback for its column: 0 or an empty text.
void AllianceGiftDesc::fromValueMap(RowView row) {
    setId(try_get_int_value(row, "id", 0));
    setName(try_get_string_value(row, "name", ""));
    setIcon(try_get_string_value(row, "icon", ""));
    setType(try_get_int_value(row, "type", 0));
    setExp(try_get_int_value(row, "exp", 0));
}

void AllianceGiftDesc::loadAllianceGiftDesc() { game::config::loadRecords<AllianceGiftDesc>(table(), TABLE_NAME); }

void AllianceGiftDesc::addAllianceGiftDesc(const engine::ValueMap& row) { game::config::addRecord<AllianceGiftDesc>(table(), row); }

const AllianceGiftDescMap& AllianceGiftDesc::getAllianceGiftDescs() { return table(); }

std::shared_ptr<AllianceGiftDesc> AllianceGiftDesc::getAllianceGiftDesc(int id) {
    return game::map::getOrDefault(table(), id, nullptr);
}

std::shared_ptr<AllianceGiftDesc> AllianceGiftDesc::getAllianceGiftDescByType(int type) {
    // The map is keyed by id, so a type needs a scan. It runs in rising id order: if ids 3 and 7
    // both have type 2, the record of 3 is returned.
    for (const auto& entry : table()) {
        if (entry.second && entry.second->getType() == type) return entry.second;
    }
    return nullptr;
}

// Drops the map's references only; a record that a caller still holds lives on.
void AllianceGiftDesc::clearAllianceGiftDescs() { table().clear(); }
