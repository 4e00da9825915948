/*
 * Posts the ok or the error notice for the PIN code expiry, taking a missing status as accepted so
 * that waiting screens get an outcome.
 */
#include "Logic/Account/Handler/SetPinCodeExpireHandler.h"

#include "Constants/AccountConstants.h"
#include "Logic/Account/Handler/AccountAnswerStatus.h"

void SetPinCodeExpireHandler::onSuccess(const engine::ValueMap& params) {
    AccountAnswerStatus::post(AccountAnswerStatus::readAcceptedWhenAbsent(params), params, UI_SET_PIN_CODE_EXPIRE_OK,
                              UI_SET_PIN_CODE_EXPIRE_ERROR);
}

void SetPinCodeExpireHandler::onError(int, const engine::ValueMap&) {}
