/*
 * Keeps the forge materials in one map by id, filled by the table load and by pushed rows through
 * the shared record helpers. A record is plain data: fromValueMap copies the row's fields through
 * the setters, and nothing is derived from them. Callers get shared pointers, so a record they
 * hold stays valid, with its old values, after a push replaces it in the map.
 */
#include "Config/Equipment/MaterialDesc.h"

#include <utility>

#include "Config/MapUtils.h"
#include "Config/RecordTable.h"
#include "Constants/ValueMapUtils.h"

namespace {
MaterialDescMap& table() {
    // Never destroyed: a load still running at the exit may fill it.
    static auto* const descs = new MaterialDescMap();
    return *descs;
}
}  // namespace

int MaterialDesc::getId() const { return _id; }
void MaterialDesc::setId(int id) { _id = id; }
int MaterialDesc::getType() const { return _type; }
void MaterialDesc::setType(int type) { _type = type; }
int MaterialDesc::getColor() const { return _color; }
void MaterialDesc::setColor(int color) { _color = color; }
std::string MaterialDesc::getName() const { return _name; }
void MaterialDesc::setName(std::string name) { _name = std::move(name); }
std::string MaterialDesc::getDescription() const { return _description; }
void MaterialDesc::setDescription(std::string description) { _description = std::move(description); }
std::string MaterialDesc::getIcon() const { return _icon; }
void MaterialDesc::setIcon(std::string icon) { _icon = std::move(icon); }

// Each absent key falls back to 0 or an empty text, so a row that lacks "color" reads as colour 0.
void MaterialDesc::fromValueMap(RowView row) {
    setId(try_get_int_value(row, "id", 0));
    setType(try_get_int_value(row, "type", 0));
    setColor(try_get_int_value(row, "color", 0));
    setName(try_get_string_value(row, "name", ""));
    setDescription(try_get_string_value(row, "description", ""));
    setIcon(try_get_string_value(row, "icon", ""));
}

void MaterialDesc::loadMaterialDesc() { game::config::loadRecords<MaterialDesc>(table(), TABLE_NAME); }

void MaterialDesc::addMaterialDesc(const engine::ValueMap& row) { game::config::addRecord<MaterialDesc>(table(), row); }

// This is the live map and not a copy: a later push or clear changes what the caller sees and can
// invalidate its iterators.
const MaterialDescMap& MaterialDesc::getMaterialDescs() { return table(); }

std::shared_ptr<MaterialDesc> MaterialDesc::getMaterialDesc(int id) {
    return game::map::getOrDefault(table(), id, nullptr);
}

// Drops the map's own references only; a record held elsewhere is freed with its last holder.
void MaterialDesc::clearMaterialDescs() { table().clear(); }
