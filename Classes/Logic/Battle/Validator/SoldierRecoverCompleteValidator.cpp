/*
 * Reads the player's single healing queue and compares its end time with the corrected server
 * clock; it collects nothing itself.
 */
#include "Logic/Battle/Validator/SoldierRecoverCompleteValidator.h"

#include <memory>

#include "Constants/CommonUtils.h"
#include "Data/Battle/HospitalQueue.h"
#include "Data/GameUser.h"
#include "base/Log.h"

int SoldierRecoverCompleteValidator::getQueueId() const { return queueId_; }
void SoldierRecoverCompleteValidator::setQueueId(int queueId) { queueId_ = queueId; }

bool SoldierRecoverCompleteValidator::validate() {
    GameUser* user = GameUser::getInstance();
    const std::shared_ptr<HospitalQueue> queue = user->getHospitalQueue();
    // The null test short-circuits before isBusy. An idle queue is refused here, so its end time
    // is not taken for a finished batch.
    if (!queue || !queue->isBusy()) return refuse("recover queue is not busy");
    const int64_t serverNow = GameUser::correctedNow();
    // A queue whose end equals now is complete.
    if (serverNow < queue->getEndTime()) return refuse("recover queue is not expired");
    engine::Log::info("soldier recover complete validator ok");
    return true;
}
