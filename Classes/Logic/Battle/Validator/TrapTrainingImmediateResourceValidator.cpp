/*
 * Prices an instant trap order and tests the diamond balance against it. After validate the price
 * is read through getDiamond. The static getMaxNumber works from the room left under the cap
 * instead of the full cap.
 */
#include "Logic/Battle/Validator/TrapTrainingImmediateResourceValidator.h"

#include <climits>

#include "Data/Battle/TrapData.h"
#include "Logic/Battle/Validator/TroopChecks.h"

int TrapTrainingImmediateResourceValidator::getTrapId() const { return trapId_; }
void TrapTrainingImmediateResourceValidator::setTrapId(int value) { trapId_ = value; }
int TrapTrainingImmediateResourceValidator::getTrapNums() const { return trapNums_; }
void TrapTrainingImmediateResourceValidator::setTrapNums(int value) { trapNums_ = value; }
double TrapTrainingImmediateResourceValidator::getDiamond() const { return diamond_; }

bool TrapTrainingImmediateResourceValidator::validate() {
    if (trapNums_ <= 0) return refuse("trap nums empty");
    const ArmConfig* config = troop_check::armConfig(trapId_);
    if (trapNums_ > troop_check::trapCap(config)) return refuse("trap nums invalid");
    if (!troop_check::trapUnlocked(trapId_)) return refuse("131013");
    // Set only once count, cap and unlock state have passed; an earlier refusal keeps the old
    // value.
    diamond_ = troop_check::trainingPrice(config, trapNums_);
    if (troop_check::diamonds() < diamond_) return refuse("W203005");
    return true;
}

int TrapTrainingImmediateResourceValidator::getMaxNumber(int trapId) {
    if (!troop_check::trapUnlocked(trapId)) return 0;
    const ArmConfig* config = troop_check::armConfig(trapId);
    // Widened before subtracting so the difference cannot overflow an int. A cap of 500 with 450
    // owned leaves 50.
    const long long room = static_cast<long long>(troop_check::trapCap(config)) - TrapData::getAllCount();
    return troop_check::affordableByDiamonds(config, room < INT_MIN ? INT_MIN : static_cast<int>(room));
}
