#include "Logic/Account/Handler/RegisterHandler.h"

#include "Logic/Account/AccountManager.h"
#include "Logic/Account/Handler/AccountAnswerStatus.h"

std::shared_ptr<RegisterHandler> RegisterHandler::getInstance() {
    static std::shared_ptr<RegisterHandler> instance;
    if (!instance) instance = std::make_shared<RegisterHandler>();
    return instance;
}

RegisterHandler::~RegisterHandler() = default;

void RegisterHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void RegisterHandler::onSuccess(const engine::ValueMap& params) {
    AccountManager::getInstance()->onRegisterAnswered(AccountAnswerStatus::read(params) ==
                                                      AccountAnswerStatus::Verdict::ACCEPTED);
}

// A failed answer ends the registration without storing it.
void RegisterHandler::onError(int, const engine::ValueMap&) { AccountManager::getInstance()->onRegisterAnswered(false); }
