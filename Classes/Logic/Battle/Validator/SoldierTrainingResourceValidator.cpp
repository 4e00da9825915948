/*
 * Tests an order against the soldier cap, the unlock state and the village's resources. validate
 * answers for one count, while the static getMaxNumber works out a count from the same config and
 * cap. Neither spends resources.
 */
#include "Logic/Battle/Validator/SoldierTrainingResourceValidator.h"

#include "Logic/Battle/Validator/TroopChecks.h"
#include "base/Log.h"

int SoldierTrainingResourceValidator::getSoldierId() const { return soldierId_; }
void SoldierTrainingResourceValidator::setSoldierId(int value) { soldierId_ = value; }
int SoldierTrainingResourceValidator::getSoldierNums() const { return soldierNums_; }
void SoldierTrainingResourceValidator::setSoldierNums(int value) { soldierNums_ = value; }

bool SoldierTrainingResourceValidator::validate() {
    if (soldierNums_ <= 0) return refuse("soldier nums empty");
    const ArmConfig* config = troop_check::armConfig(soldierId_);
    if (soldierNums_ > troop_check::soldierCap(config)) return refuse("soldier num invalid");
    if (!troop_check::soldierUnlocked(soldierId_)) return refuse("W100004");
    // Comes last, so a count over the cap or a locked kind is reported before a lack of resources.
    if (troop_check::resourcesShort(config, soldierNums_)) return refuse("W100005");
    return true;
}

int SoldierTrainingResourceValidator::getMaxNumber(int soldierId) {
    if (!troop_check::soldierUnlocked(soldierId)) {
        engine::Log::info("soldier locked");
        return 0;
    }
    const ArmConfig* config = troop_check::armConfig(soldierId);
    // The lower limit decides: resources for 120 units under a cap of 100 give 100, and under a
    // cap of 150 give 120.
    return troop_check::boundedBy(troop_check::affordableByResources(config), troop_check::soldierCap(config));
}
