/*
 * Checks an instant order against the building cap, the unlock state and the diamond balance, in
 * that order. The price is worked out for the comparison and not kept. validate does not look at
 * the queue; the static getMaxNumber takes a queue id and does.
 */
#include "Logic/Battle/Validator/SoldierTrainingImmediateValidator.h"

#include <memory>

#include "Data/Battle/TrainingQueue.h"
#include "Data/Building/Building.h"
#include "Data/GameUser.h"
#include "Logic/Battle/Validator/TroopChecks.h"
#include "base/Log.h"

int SoldierTrainingImmediateValidator::getQueueId() const { return queueId_; }
void SoldierTrainingImmediateValidator::setQueueId(int value) { queueId_ = value; }
int SoldierTrainingImmediateValidator::getSoldierId() const { return soldierId_; }
void SoldierTrainingImmediateValidator::setSoldierId(int value) { soldierId_ = value; }
int SoldierTrainingImmediateValidator::getSoldierNums() const { return soldierNums_; }
void SoldierTrainingImmediateValidator::setSoldierNums(int value) { soldierNums_ = value; }

bool SoldierTrainingImmediateValidator::validate() {
    if (soldierNums_ <= 0) return refuse("soldier nums empty");
    // The buildings' cap alone: an instant order gets no unit extra.
    if (soldierNums_ > Building::getTrainingMax()) return refuse("soldier nums invalid");
    if (!troop_check::soldierUnlocked(soldierId_)) return refuse("W100004");
    const ArmConfig* config = troop_check::armConfig(soldierId_);
    // A balance equal to the price passes: 80 diamonds pay for an order of 80, while 79 are
    // refused.
    if (troop_check::diamonds() < troop_check::trainingPrice(config, soldierNums_)) return refuse("W203005");
    return true;
}

// Each early return gives 0, so a caller cannot tell the reasons apart from the result; only the
// log line names it.
int SoldierTrainingImmediateValidator::getMaxNumber(int soldierId, int queueId) {
    if (!troop_check::soldierUnlocked(soldierId)) {
        engine::Log::info("soldier locked");
        return 0;
    }
    const std::shared_ptr<TrainingQueue> queue = GameUser::getInstance()->getTrainingQueue(queueId);
    if (!queue) {
        engine::Log::info("queue invalid");
        return 0;
    }
    // Must follow the null test, because getTrainingQueue can yield no queue for the id.
    if (queue->isBusy()) {
        engine::Log::info("queue busy");
        return 0;
    }
    // Passes the same building cap that validate compares with, without the unit's extra.
    return troop_check::affordableByDiamonds(troop_check::armConfig(soldierId), Building::getTrainingMax());
}
