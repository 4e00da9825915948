/*
 * Maps the status of an account check to the ok or the error notice; an answer without a status
 * posts neither.
 */
#include "Logic/Account/Handler/CheckAccountHandler.h"

#include "Constants/AccountConstants.h"
#include "Logic/Account/Handler/AccountAnswerStatus.h"

void CheckAccountHandler::onSuccess(const engine::ValueMap& params) {
    AccountAnswerStatus::post(AccountAnswerStatus::read(params), params, UI_CHECK_ACCOUNT_OK, UI_CHECK_ACCOUNT_ERROR);
}

void CheckAccountHandler::onError(int, const engine::ValueMap&) {}
