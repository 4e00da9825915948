/*
 * Checks the order itself first, meaning count, cap and unlock state, and then the queue it is to
 * enter. Resources are not tested here, so a pass says nothing about whether the village can pay.
 */
#include "Logic/Battle/Validator/SoldierTrainingValidator.h"

#include <memory>

#include "Data/Battle/TrainingQueue.h"
#include "Data/GameUser.h"
#include "Logic/Battle/Validator/TroopChecks.h"

int SoldierTrainingValidator::getQueueId() const { return queueId_; }
void SoldierTrainingValidator::setQueueId(int value) { queueId_ = value; }
int SoldierTrainingValidator::getSoldierId() const { return soldierId_; }
void SoldierTrainingValidator::setSoldierId(int value) { soldierId_ = value; }
int SoldierTrainingValidator::getSoldierNums() const { return soldierNums_; }
void SoldierTrainingValidator::setSoldierNums(int value) { soldierNums_ = value; }

bool SoldierTrainingValidator::validate() {
    if (soldierNums_ <= 0) return refuse("soldier nums empty");
    if (soldierNums_ > troop_check::soldierCap(troop_check::armConfig(soldierId_))) {
        return refuse("soldier num invalid");
    }
    if (!troop_check::soldierUnlocked(soldierId_)) return refuse("W100004");
    // The queue is looked up on each call, so the busy state is the one at the time of validate.
    // The null test has to precede isBusy.
    const std::shared_ptr<TrainingQueue> queue = GameUser::getInstance()->getTrainingQueue(queueId_);
    if (!queue) return refuse("queue invalid");
    if (queue->isBusy()) return refuse("queue busy");
    return true;
}
