/*
 * Posts the ok or the error notice for turning the lock on, using the strict reading, so a missing
 * status posts neither.
 */
#include "Logic/Account/Handler/DeviceLockTurnOnHandler.h"

#include "Constants/AccountConstants.h"
#include "Logic/Account/Handler/AccountAnswerStatus.h"

void DeviceLockTurnOnHandler::onSuccess(const engine::ValueMap& params) {
    AccountAnswerStatus::post(AccountAnswerStatus::readStrict(params), params, UI_DEVICE_LOCK_TURN_ON_OK,
                              UI_DEVICE_LOCK_TURN_ON_ERROR);
}

void DeviceLockTurnOnHandler::onError(int, const engine::ValueMap&) {}
