/*
 * Checks a timed forge from the recipe id and materials set beforehand, against the forge queue
 * and village gold as they stand when validate runs. It stops at the first failure, so the order
 * of the checks decides which code is reported. The material rule is static and shared with the
 * validator of a forge at once.
 */
#include "Logic/Equipment/Validator/EquipmentForgeValidator.h"

#include <cstddef>
#include <cstdint>
#include <memory>

#include "Config/Equipment/EquipmentConfig.h"
#include "Config/Equipment/MaterialDesc.h"
#include "Data/Equipment/EquipmentDataManager.h"
#include "Data/GameUser.h"
#include "Data/Village.h"

int EquipmentForgeValidator::getEquipmentId() const { return equipmentId_; }
void EquipmentForgeValidator::setEquipmentId(int equipmentId) { equipmentId_ = equipmentId; }
const std::unordered_map<int, int>& EquipmentForgeValidator::getMaterials() const { return materials_; }
void EquipmentForgeValidator::setMaterials(const std::unordered_map<int, int>& materials) { materials_ = materials; }

bool EquipmentForgeValidator::materialsCover(const EquipmentConfig& recipe,
                                             const std::unordered_map<int, int>& materials) {
    // Parallel lists: need i asks for counts[i] of types[i]. A recipe without needs is covered
    // even by an empty choice.
    const std::vector<int>& types = recipe.getMaterial();
    const std::vector<int>& counts = recipe.getNum();
    for (std::size_t i = 0; i < types.size(); ++i) {
        // A need without a count is a broken recipe, not a free one.
        if (i >= counts.size()) return false;
        // Wider than the int counts, so that adding them up does not overflow.
        int64_t chosen = 0;
        // The map is keyed by material id but needs go by type: 2 of one id and 1 of another, both
        // of type 5, make 3, which meets a count of 3 and not 4.
        for (const auto& entry : materials) {
            const std::shared_ptr<MaterialDesc> desc = MaterialDesc::getMaterialDesc(entry.first);
            if (desc && desc->getType() == types[i]) chosen += entry.second;
        }
        if (chosen < counts[i]) return false;
    }
    return true;
}

bool EquipmentForgeValidator::validate() {
    const std::shared_ptr<EquipmentConfig> recipe = EquipmentConfig::getEquipmentConfig(equipmentId_);
    if (!recipe) {
        fail("equipment config invalid");
        return false;
    }
    EquipmentDataManager* equipment = EquipmentDataManager::getInstance();
    const std::shared_ptr<EquipmentForgeQueue> queue = equipment ? equipment->getEquipmentForgeQueue() : nullptr;
    // A missing queue record is refused with the same code as a busy one.
    if (!queue || queue->isBusy()) {
        fail("equipment forge queue invalid");
        return false;
    }
    const std::shared_ptr<Village> village = GameUser::getInstance()->getVillage();
    // Without a village the gold is 0, so a recipe that costs any gold fails here.
    if ((village ? village->getGold() : 0.0) < recipe->getActualGold()) {
        fail("W100005");
        return false;
    }
    if (!materialsCover(*recipe, materials_)) {
        fail("W102008");
        return false;
    }
    return true;
}
