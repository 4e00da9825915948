/*
 * Fills tile records from table rows and keeps them in one process-wide map that the static
 * methods share. The bulk load and single pushed rows both write into that map, lookups read it by
 * id, and the clear empties it while the map object itself lives on.
 */
#include "Config/World/TileDesc.h"

#include <utility>

#include "Config/MapUtils.h"
#include "Config/RecordTable.h"
#include "Constants/ValueMapUtils.h"

namespace {
TileDescMap& registry() {
    // Never destroyed: a load still running at the exit may fill it.
    static auto* const descs = new TileDescMap();
    return *descs;
}
}  // namespace

int TileDesc::getId() const { return _id; }
void TileDesc::setId(int id) { _id = id; }
int TileDesc::getType() const { return _type; }
void TileDesc::setType(int type) { _type = type; }
std::string TileDesc::getName() const { return _name; }
void TileDesc::setName(std::string name) { _name = std::move(name); }
std::string TileDesc::getIcon() const { return _icon; }
void TileDesc::setIcon(std::string icon) { _icon = std::move(icon); }
std::string TileDesc::getIconMaterial() const { return _iconMaterial; }
// Replaces the text alone: ids parsed from an earlier text stay until setMaterialIds or
// fromValueMap runs.
void TileDesc::setIconMaterial(std::string iconMaterial) { _iconMaterial = std::move(iconMaterial); }
const std::vector<int>& TileDesc::getMaterialIds() const { return _materialIds; }
void TileDesc::setMaterialIds(const std::vector<int>& materialIds) { _materialIds = materialIds; }

void TileDesc::fromValueMap(RowView row) {
    _id = try_get_int_value(row, "id", 0);
    _type = try_get_int_value(row, "type", 0);
    _name = try_get_string_value(row, "name", "");
    _icon = try_get_string_value(row, "icon", "");
    _iconMaterial = try_get_string_value(row, "icon_material", "");
    // Must follow the read of the text it cuts: "101|102" gives the ids 101 and 102.
    _materialIds = getIntVectorFromString(_iconMaterial, "|");
}

void TileDesc::loadTileDesc() { game::config::loadRecords<TileDesc>(registry(), TABLE_NAME); }

std::shared_ptr<TileDesc> TileDesc::getTileDesc(int id) { return game::map::getOrDefault(registry(), id, nullptr); }

void TileDesc::addTileDesc(const engine::ValueMap& row) { game::config::addRecord<TileDesc>(registry(), row); }

// Records that callers still hold through a shared pointer outlive this.
void TileDesc::clearTileDescs() { registry().clear(); }
