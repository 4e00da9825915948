/*
 * Checks count, cap and unlock state only, reading neither the diamond balance nor the queue.
 */
#include "Logic/Battle/Validator/TrapImmediateTrainingValidator.h"

#include "Logic/Battle/Validator/TroopChecks.h"

int TrapImmediateTrainingValidator::getQueueId() const { return queueId_; }
void TrapImmediateTrainingValidator::setQueueId(int value) { queueId_ = value; }
int TrapImmediateTrainingValidator::getTrapId() const { return trapId_; }
void TrapImmediateTrainingValidator::setTrapId(int value) { trapId_ = value; }
int TrapImmediateTrainingValidator::getTrapNums() const { return trapNums_; }
void TrapImmediateTrainingValidator::setTrapNums(int value) { trapNums_ = value; }

bool TrapImmediateTrainingValidator::validate() {
    if (trapNums_ <= 0) return refuse("trap nums empty");
    // The count is held against the full cap, without subtracting traps already owned. A count
    // equal to the cap passes.
    if (trapNums_ > troop_check::trapCap(troop_check::armConfig(trapId_))) return refuse("trap num invalid");
    if (!troop_check::trapUnlocked(trapId_)) return refuse("131013");
    return true;
}
