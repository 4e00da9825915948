#include "Logic/Account/Handler/SetPinCodeHandler.h"

#include "Constants/AccountConstants.h"
#include "Logic/Account/Handler/AccountAnswerStatus.h"

void SetPinCodeHandler::onSuccess(const engine::ValueMap& params) {
    AccountAnswerStatus::post(AccountAnswerStatus::read(params), params, UI_SET_PIN_CODE_OK, UI_SET_PIN_CODE_ERROR);
}

void SetPinCodeHandler::onError(int, const engine::ValueMap&) {}
