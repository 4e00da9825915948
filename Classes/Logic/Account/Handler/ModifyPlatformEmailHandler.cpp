/*
 * Maps the status of an e-mail change to its ok or error notice; an answer without a status posts
 * neither.
 */
#include "Logic/Account/Handler/ModifyPlatformEmailHandler.h"

#include "Constants/AccountConstants.h"
#include "Logic/Account/Handler/AccountAnswerStatus.h"

void ModifyPlatformEmailHandler::onSuccess(const engine::ValueMap& params) {
    AccountAnswerStatus::post(AccountAnswerStatus::read(params), params, UI_MODIFY_EMAIL_OK, UI_MODIFY_EMAIL_ERROR);
}

void ModifyPlatformEmailHandler::onError(int, const engine::ValueMap&) {}
