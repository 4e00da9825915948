/*
 * Answers whether units and traps are unlocked by asking the battle controller, fetched anew on
 * each call, and keeps no state. A missing controller or record counts as locked. canPayOne
 * compares the village's stock with the price itself, and listKey is plain arithmetic.
 */
#include "View/Building/Barrack/TroopUnlock.h"

#include <memory>
#include <string>

#include "Config/Arm/ArmConfig.h"
#include "Config/ConfigManager.h"
#include "Controller/BattleController.h"
#include "Data/Battle/BarrackData.h"
#include "Data/Battle/TrapData.h"
#include "Data/GameUser.h"
#include "Data/Village.h"

namespace troop_unlock {

bool isTrainingBuildingOK(int unitId, int* requiredLevel) {
    // Stays 0 without a controller. The result is copied out even when the answer is false, since
    // callers show the missing level; a null pointer skips the copy.
    int level = 0;
    BattleController* battle = BattleController::getInstance();
    const bool met = battle != nullptr && battle->isTrainingBuildingOK(unitId, level);
    if (requiredLevel != nullptr) *requiredLevel = level;
    return met;
}

bool isTrainingResearchOK(int unitId, int* researchId) {
    int tech = 0;
    BattleController* battle = BattleController::getInstance();
    const bool met = battle != nullptr && battle->isTrainingResearchOK(unitId, tech);
    if (researchId != nullptr) *researchId = tech;
    return met;
}

bool isSoldierUnlock(const BarrackData* record) {
    BattleController* battle = BattleController::getInstance();
    return record != nullptr && battle != nullptr && battle->isSoldierUnlock(*record);
}

bool isTrapUnlock(const TrapData* record) {
    BattleController* battle = BattleController::getInstance();
    return record != nullptr && battle != nullptr && battle->isTrapUnlock(*record);
}

bool canPayOne(const ArmConfig* config) {
    std::shared_ptr<Village> village = GameUser::getInstance()->getVillage();
    if (config == nullptr || village == nullptr) return false;
    // A stock equal to the price is enough, and one short resource refuses the unit.
    return village->getWood() >= config->getWood() && village->getFood() >= config->getFood() &&
           village->getIron() >= config->getIron() && village->getGold() >= config->getGold() &&
           village->getStone() >= config->getStone();
}

// Puts the last digit in front: 1203 gives 30120 and 1211 gives 10121, so 1211 sorts first. The
// digit decides as long as the remaining parts differ by less than 10000.
int listKey(int unitId) { return (unitId % 10) * 10000 + unitId / 10; }

}  // namespace troop_unlock
