/*
 * Reduces the answer to accepted or not and passes that to the account manager, which holds the
 * pending e-mail and digest; a missing status counts as not accepted.
 */
#include "Logic/Account/Handler/RegisterHandler.h"

#include "Logic/Account/AccountManager.h"
#include "Logic/Account/Handler/AccountAnswerStatus.h"

void RegisterHandler::onSuccess(const engine::ValueMap& params) {
    AccountManager::getInstance()->onRegisterAnswered(AccountAnswerStatus::read(params) ==
                                                      AccountAnswerStatus::Verdict::ACCEPTED);
}

// A failed answer ends the registration without storing it.
void RegisterHandler::onError(int, const engine::ValueMap&) { AccountManager::getInstance()->onRegisterAnswered(false); }
