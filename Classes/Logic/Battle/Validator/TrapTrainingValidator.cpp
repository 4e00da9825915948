/*
 * Checks a timed trap order against the room left under the cap, the unlock state and then its
 * queue. It does not test resources.
 */
#include "Logic/Battle/Validator/TrapTrainingValidator.h"

#include <memory>

#include "Data/Battle/TrapData.h"
#include "Data/Battle/TrapQueue.h"
#include "Data/GameUser.h"
#include "Logic/Battle/Validator/TroopChecks.h"

int TrapTrainingValidator::getQueueId() const { return queueId_; }
void TrapTrainingValidator::setQueueId(int value) { queueId_ = value; }
int TrapTrainingValidator::getTrapId() const { return trapId_; }
void TrapTrainingValidator::setTrapId(int value) { trapId_ = value; }
int TrapTrainingValidator::getTrapNums() const { return trapNums_; }
void TrapTrainingValidator::setTrapNums(int value) { trapNums_ = value; }

bool TrapTrainingValidator::validate() {
    if (trapNums_ <= 0) return refuse("trap nums empty");
    // Only what the walls still hold.
    const long long room = static_cast<long long>(troop_check::trapCap(troop_check::armConfig(trapId_))) -
                           TrapData::getAllCount();
    // A cap of 500 with 480 owned leaves 20, so 20 passes and 21 is refused. With 510 owned the
    // room is -10 and even one trap is refused.
    if (trapNums_ > room) return refuse("trap num invalid");
    if (!troop_check::trapUnlocked(trapId_)) return refuse("131013");
    const std::shared_ptr<TrapQueue> queue = GameUser::getInstance()->getTrapQueue(queueId_);
    // An unknown queue id ends here, before isBusy would dereference the pointer.
    if (!queue) return refuse("queue invalid");
    if (queue->isBusy()) return refuse("queue busy");
    return true;
}
