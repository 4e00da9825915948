/*
 * Tests a trap order against the cap, the unlock state and the village's resources, and spends
 * nothing. validate uses the full trap cap, while the static getMaxNumber first takes off the
 * traps owned.
 */
#include "Logic/Battle/Validator/TrapTrainingResourceValidator.h"

#include <climits>

#include "Data/Battle/TrapData.h"
#include "Logic/Battle/Validator/TroopChecks.h"
#include "base/Log.h"

int TrapTrainingResourceValidator::getTrapId() const { return trapId_; }
void TrapTrainingResourceValidator::setTrapId(int value) { trapId_ = value; }
int TrapTrainingResourceValidator::getTrapNums() const { return trapNums_; }
void TrapTrainingResourceValidator::setTrapNums(int value) { trapNums_ = value; }

bool TrapTrainingResourceValidator::validate() {
    if (trapNums_ <= 0) return refuse("trap nums empty");
    const ArmConfig* config = troop_check::armConfig(trapId_);
    if (trapNums_ > troop_check::trapCap(config)) return refuse("trap num invalid");
    if (!troop_check::trapUnlocked(trapId_)) return refuse("131013");
    if (troop_check::resourcesShort(config, trapNums_)) return refuse("W100005");
    return true;
}

int TrapTrainingResourceValidator::getMaxNumber(int trapId) {
    if (!troop_check::trapUnlocked(trapId)) {
        engine::Log::info("trap locked");
        return 0;
    }
    const ArmConfig* config = troop_check::armConfig(trapId);
    const long long room = static_cast<long long>(troop_check::trapCap(config)) - TrapData::getAllCount();
    // A difference below the int range is held at INT_MIN, so the cast cannot wrap it into a
    // positive cap.
    const int cap = room < INT_MIN ? INT_MIN : static_cast<int>(room);
    // With a cap of 500, 450 owned and resources for 80 traps, the room of 50 is the limit;
    // resources for 30 would give 30.
    return troop_check::boundedBy(troop_check::affordableByResources(config), cap);
}
