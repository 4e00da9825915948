/*
 * Checks a forge paid for in diamonds. The caller first sets the recipe id and the materials in
 * two forms: the slot ids shorten or set the forge time that is priced, while the id-to-count map
 * is tested against the recipe. Both forms are copied and kept apart, so the caller has to keep
 * them in step.
 */
#include "Logic/Equipment/Validator/EquipmentForgeImmediateValidator.h"

#include <memory>

#include "Config/Equipment/EquipmentConfig.h"
#include "Config/Item/ItemConfig.h"
#include "Data/GameUser.h"
#include "Data/Village.h"
#include "Logic/Equipment/Validator/EquipmentForgeValidator.h"

int EquipmentForgeImmediateValidator::getEquipmentId() const { return equipmentId_; }
void EquipmentForgeImmediateValidator::setEquipmentId(int equipmentId) { equipmentId_ = equipmentId; }
const std::unordered_map<int, int>& EquipmentForgeImmediateValidator::getMaterials() const { return materials_; }
void EquipmentForgeImmediateValidator::setMaterials(const std::unordered_map<int, int>& materials) {
    materials_ = materials;
}
const std::vector<int>& EquipmentForgeImmediateValidator::getMaterialIds() const { return materialIds_; }
void EquipmentForgeImmediateValidator::setMaterialIds(const std::vector<int>& materialIds) {
    materialIds_ = materialIds;
}
double EquipmentForgeImmediateValidator::getDiamond() const { return diamond_; }

bool EquipmentForgeImmediateValidator::validate() {
    const std::shared_ptr<EquipmentConfig> recipe = EquipmentConfig::getEquipmentConfig(equipmentId_);
    if (!recipe) {
        fail("equipment config invalid");
        return false;
    }
    // Stored before the checks below, so getDiamond gives the price even when they fail; an
    // unknown recipe leaves the former price in place.
    diamond_ = ItemConfig::diamondsForGoldAndTime(recipe->getActualGold(), recipe->getActualTime(materialIds_));
    const std::shared_ptr<Village> village = GameUser::getInstance()->getVillage();
    // A missing village counts as 0 diamonds: a price of 50 fails, a price of 0 passes.
    if ((village ? village->getDiamond() : 0.0) < diamond_) {
        fail("W203005");
        return false;
    }
    if (!EquipmentForgeValidator::materialsCover(*recipe, materials_)) {
        fail("W102008");
        return false;
    }
    return true;
}
