/*
 * Holds one effect record: a total as a flat value and as a percentage, and beside each total its
 * shares by source. fromValueMap fills the whole record through the setters and is what
 * EffectDataManager calls both for a new effect and for one it already holds. The totals and the
 * shares are stored independently, just as they were sent; no code here adds the shares up or
 * checks them against the total.
 */
#include "Data/Effect/EffectData.h"

#include "Constants/ValueMapUtils.h"
#include "base/Log.h"

// The record's own id, separate from the effect id below. EffectDataManager files and finds
// effects by the effect id, so this one cannot be used for a look-up there.
int EffectData::getId() const { return id_; }
void EffectData::setId(int id) { id_ = id; }
std::string EffectData::getUID() const { return uid_; }
void EffectData::setUID(const std::string& uid) { uid_ = uid; }
int EffectData::getEffectId() const { return effectId_; }
void EffectData::setEffectId(int effectId) { effectId_ = effectId; }
// The flat total and the percentage are two independent amounts, and an effect may carry either or
// both. EffectDataManager::hasEffectData counts the effect as present when one of them is above 0.
int EffectData::getEffectValue() const { return effectValue_; }
void EffectData::setEffectValue(int effectValue) { effectValue_ = effectValue; }
double EffectData::getEffectPercent() const { return effectPercent_; }
void EffectData::setEffectPercent(double effectPercent) { effectPercent_ = effectPercent; }

// The percentage's shares by source, in the same unit as the total, so 2.5 stands for 2.5 %.
// Setting one leaves effectPercent_ unchanged, so a caller that changes a share has to set the
// total itself if the two are to agree.
double EffectData::getDetailPercentBuilding() const { return detailPercentBuilding_; }
void EffectData::setDetailPercentBuilding(double value) { detailPercentBuilding_ = value; }
double EffectData::getDetailPercentEquipment() const { return detailPercentEquipment_; }
void EffectData::setDetailPercentEquipment(double value) { detailPercentEquipment_ = value; }
double EffectData::getDetailPercentItem() const { return detailPercentItem_; }
void EffectData::setDetailPercentItem(double value) { detailPercentItem_ = value; }
double EffectData::getDetailPercentSkill() const { return detailPercentSkill_; }
void EffectData::setDetailPercentSkill(double value) { detailPercentSkill_ = value; }
double EffectData::getDetailPercentVIP() const { return detailPercentVIP_; }
void EffectData::setDetailPercentVIP(double value) { detailPercentVIP_ = value; }
double EffectData::getDetailPercentTech() const { return detailPercentTech_; }
void EffectData::setDetailPercentTech(double value) { detailPercentTech_ = value; }
double EffectData::getDetailPercentKingdom() const { return detailPercentKingdom_; }
void EffectData::setDetailPercentKingdom(double value) { detailPercentKingdom_ = value; }

// The flat value's shares by source, whole numbers like effectValue_. They are as independent of
// that total as the percentage shares are of theirs.
int EffectData::getDetailValueBuilding() const { return detailValueBuilding_; }
void EffectData::setDetailValueBuilding(int value) { detailValueBuilding_ = value; }
int EffectData::getDetailValueEquipment() const { return detailValueEquipment_; }
void EffectData::setDetailValueEquipment(int value) { detailValueEquipment_ = value; }
int EffectData::getDetailValueItem() const { return detailValueItem_; }
void EffectData::setDetailValueItem(int value) { detailValueItem_ = value; }
int EffectData::getDetailValueSkill() const { return detailValueSkill_; }
void EffectData::setDetailValueSkill(int value) { detailValueSkill_ = value; }
int EffectData::getDetailValueVIP() const { return detailValueVIP_; }
void EffectData::setDetailValueVIP(int value) { detailValueVIP_ = value; }
int EffectData::getDetailValueTech() const { return detailValueTech_; }
void EffectData::setDetailValueTech(int value) { detailValueTech_ = value; }
int EffectData::getDetailValueKingdom() const { return detailValueKingdom_; }
void EffectData::setDetailValueKingdom(int value) { detailValueKingdom_ = value; }

// Rewrites every field, so an item is taken as the full state and not as a change to it. A record
// holding 10.5 percent that is read again from an item with only "effect_id" and an "effect_value"
// of 200 ends with the value 200 and the percentage 0.0.
void EffectData::fromValueMap(const engine::ValueMap& map) {
    // The keys the server always sends: a missing one is worth a log line only.
    if (!valuemap_contains_key(map, "id")) ENGINE_ASSERT_LOG();
    if (!valuemap_contains_key(map, "uid")) ENGINE_ASSERT_LOG();
    // Items that come through EffectDataManager::addEffectData have this key, since it drops those
    // without it before reading them.
    if (!valuemap_contains_key(map, "effect_id")) ENGINE_ASSERT_LOG();

    // From here on a missing key gives the default, including the three checked above, so the
    // record is filled completely after a log line too.
    setId(try_get_int_value(map, "id", 0));
    setUID(try_get_string_value(map, "uid", ""));
    setEffectId(try_get_int_value(map, "effect_id", 0));
    setEffectValue(try_get_int_value(map, "effect_value", 0));
    setEffectPercent(try_get_double_value(map, "effect_percent", 0.0));

    // Read as doubles so that fractions of a percent survive.
    setDetailPercentBuilding(try_get_double_value(map, "detail_percent_building", 0.0));
    setDetailPercentEquipment(try_get_double_value(map, "detail_percent_equipment", 0.0));
    setDetailPercentItem(try_get_double_value(map, "detail_percent_item", 0.0));
    setDetailPercentSkill(try_get_double_value(map, "detail_percent_skill", 0.0));
    setDetailPercentVIP(try_get_double_value(map, "detail_percent_vip", 0.0));
    setDetailPercentTech(try_get_double_value(map, "detail_percent_tech", 0.0));
    setDetailPercentKingdom(try_get_double_value(map, "detail_percent_kingdom", 0.0));

    setDetailValueBuilding(try_get_int_value(map, "detail_value_building", 0));
    setDetailValueEquipment(try_get_int_value(map, "detail_value_equipment", 0));
    setDetailValueItem(try_get_int_value(map, "detail_value_item", 0));
    setDetailValueSkill(try_get_int_value(map, "detail_value_skill", 0));
    setDetailValueVIP(try_get_int_value(map, "detail_value_vip", 0));
    setDetailValueTech(try_get_int_value(map, "detail_value_tech", 0));
    setDetailValueKingdom(try_get_int_value(map, "detail_value_kingdom", 0));
}
