/*
 * Prices an instant training order and tests the balance against it. Callers set kind and count,
 * run validate and then read getDiamond; getMaxNumber is static and needs no object.
 */
#include "Logic/Battle/Validator/SoldierTrainingImmediateResourceValidator.h"

#include "Logic/Battle/Validator/TroopChecks.h"

int SoldierTrainingImmediateResourceValidator::getSoldierId() const { return soldierId_; }
void SoldierTrainingImmediateResourceValidator::setSoldierId(int value) { soldierId_ = value; }
int SoldierTrainingImmediateResourceValidator::getSoldierNums() const { return soldierNums_; }
void SoldierTrainingImmediateResourceValidator::setSoldierNums(int value) { soldierNums_ = value; }
double SoldierTrainingImmediateResourceValidator::getDiamond() const { return diamond_; }

bool SoldierTrainingImmediateResourceValidator::validate() {
    if (soldierNums_ <= 0) return refuse("soldier nums empty");
    const ArmConfig* config = troop_check::armConfig(soldierId_);
    if (soldierNums_ > troop_check::soldierCap(config)) return refuse("soldier nums invalid");
    if (!troop_check::soldierUnlocked(soldierId_)) return refuse("W100004");
    // Stored before the balance test so that the price can be shown after a refusal. An earlier
    // refusal leaves the previous value, 0 on a new object.
    diamond_ = troop_check::trainingPrice(config, soldierNums_);
    if (troop_check::diamonds() < diamond_) return refuse("W203005");
    return true;
}

// Uses the same cap and unlock rule as validate, so the number offered follows the limits an order
// is checked against.
int SoldierTrainingImmediateResourceValidator::getMaxNumber(int soldierId) {
    if (!troop_check::soldierUnlocked(soldierId)) return 0;
    const ArmConfig* config = troop_check::armConfig(soldierId);
    return troop_check::affordableByDiamonds(config, troop_check::soldierCap(config));
}
