/*
 * Stores one owned material and fills it from a server record, which may also bring the material's
 * table row.
 */
#include "Data/Equipment/GameMaterialData.h"

#include "Config/Equipment/MaterialDesc.h"
#include "Constants/ValueMapUtils.h"

GameMaterialData::~GameMaterialData() = default;

int GameMaterialData::getId() const { return id_; }
void GameMaterialData::setId(int id) { id_ = id; }
std::string GameMaterialData::getUID() const { return uid_; }
void GameMaterialData::setUID(std::string uid) { uid_ = std::move(uid); }
int GameMaterialData::getMaterialId() const { return materialId_; }
void GameMaterialData::setMaterialId(int materialId) { materialId_ = materialId; }
int GameMaterialData::getMaterialNums() const { return materialNums_; }
void GameMaterialData::setMaterialNums(int materialNums) { materialNums_ = materialNums; }

// The count replaces the former one and is not added to it: 5 held and a record with 3 give 3.
void GameMaterialData::fromValueMap(const engine::ValueMap& record) {
    setId(try_get_int_value(record, "id", 0));
    setUID(try_get_string_value(record, "uid", ""));
    setMaterialId(try_get_int_value(record, "material_id", 0));
    setMaterialNums(try_get_count_value(record, "material_nums", 0));
    // getMaterialsNum and getSortedAvailableMaterials read type and colour from MaterialDesc, so a
    // new row changes their results too.
    if (isValueMap(record, "config")) MaterialDesc::addMaterialDesc(record.at("config").asValueMap());
}
