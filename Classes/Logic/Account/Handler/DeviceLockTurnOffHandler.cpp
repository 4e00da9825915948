/*
 * Posts the ok or the error notice for turning the lock off; a status that is a list or a map
 * posts neither.
 */
#include "Logic/Account/Handler/DeviceLockTurnOffHandler.h"

#include "Constants/AccountConstants.h"
#include "Logic/Account/Handler/AccountAnswerStatus.h"

void DeviceLockTurnOffHandler::onSuccess(const engine::ValueMap& params) {
    AccountAnswerStatus::post(AccountAnswerStatus::readStrict(params), params, UI_DEVICE_LOCK_TURN_OFF_OK,
                              UI_DEVICE_LOCK_TURN_OFF_ERROR);
}

void DeviceLockTurnOffHandler::onError(int, const engine::ValueMap&) {}
