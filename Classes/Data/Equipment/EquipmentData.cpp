/*
 * Holds the values of one owned equipment piece and fills them from a server record;
 * EquipmentDataManager::addEquipmentData then files the piece by the id and kind read here.
 */
#include "Data/Equipment/EquipmentData.h"

#include "Config/Equipment/EquipmentConfig.h"
#include "Constants/ValueMapUtils.h"

EquipmentData::~EquipmentData() = default;

int EquipmentData::getId() const { return id_; }
void EquipmentData::setId(int id) { id_ = id; }
std::string EquipmentData::getUID() const { return uid_; }
void EquipmentData::setUID(std::string uid) { uid_ = std::move(uid); }
int EquipmentData::getEquipmentId() const { return equipmentId_; }
void EquipmentData::setEquipmentId(int equipmentId) { equipmentId_ = equipmentId; }
int EquipmentData::getEquipmentQuality() const { return equipmentQuality_; }
void EquipmentData::setEquipmentQuality(int quality) { equipmentQuality_ = quality; }
int EquipmentData::getEquipmentStatus() const { return equipmentStatus_; }
void EquipmentData::setEquipmentStatus(int status) { equipmentStatus_ = status; }
int EquipmentData::getGem1() const { return gem1_; }
void EquipmentData::setGem1(int gem) { gem1_ = gem; }
int EquipmentData::getGem2() const { return gem2_; }
void EquipmentData::setGem2(int gem) { gem2_ = gem; }
int EquipmentData::getGem3() const { return gem3_; }
void EquipmentData::setGem3(int gem) { gem3_ = gem; }

// A partial record is not merged into the old values: {"id": 7, "gem1": 3} empties the uid and
// sets kind, quality, status, gem2 and gem3 to 0, so callers pass complete records.
void EquipmentData::fromValueMap(const engine::ValueMap& record) {
    setId(try_get_int_value(record, "id", 0));
    setUID(try_get_string_value(record, "uid", ""));
    setEquipmentId(try_get_int_value(record, "equipment_id", 0));
    setEquipmentQuality(try_get_int_value(record, "equipment_quality", 0));
    setEquipmentStatus(try_get_int_value(record, "equipment_status", 0));
    setGem1(try_get_int_value(record, "gem1", 0));
    setGem2(try_get_int_value(record, "gem2", 0));
    setGem3(try_get_int_value(record, "gem3", 0));
    // The isValueMap test has to come first, since at() and asValueMap() rely on it.
    // hasAllMaterials takes its recipe from EquipmentConfig, so a record with a row can change
    // what a forge costs.
    if (isValueMap(record, "config")) EquipmentConfig::addEquipmentConfig(record.at("config").asValueMap());
}
