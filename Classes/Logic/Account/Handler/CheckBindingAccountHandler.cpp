/*
 * Maps the status of a binding check to its ok or error notice, with the answer attached; without
 * a status neither is posted.
 */
#include "Logic/Account/Handler/CheckBindingAccountHandler.h"

#include "Constants/AccountConstants.h"
#include "Logic/Account/Handler/AccountAnswerStatus.h"

void CheckBindingAccountHandler::onSuccess(const engine::ValueMap& params) {
    AccountAnswerStatus::post(AccountAnswerStatus::read(params), params, UI_CHECK_BINDING_ACCOUNT_OK,
                              UI_CHECK_BINDING_ACCOUNT_ERROR);
}

void CheckBindingAccountHandler::onError(int, const engine::ValueMap&) {}
