#include "Logic/Account/Handler/CheckBindingAccountHandler.h"

#include "Constants/AccountConstants.h"
#include "Logic/Account/Handler/AccountAnswerStatus.h"

std::shared_ptr<CheckBindingAccountHandler> CheckBindingAccountHandler::getInstance() {
    static std::shared_ptr<CheckBindingAccountHandler> instance;
    if (!instance) instance = std::make_shared<CheckBindingAccountHandler>();
    return instance;
}

CheckBindingAccountHandler::~CheckBindingAccountHandler() = default;

void CheckBindingAccountHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void CheckBindingAccountHandler::onSuccess(const engine::ValueMap& params) {
    AccountAnswerStatus::post(AccountAnswerStatus::read(params), params, UI_CHECK_BINDING_ACCOUNT_OK,
                              UI_CHECK_BINDING_ACCOUNT_ERROR);
}

void CheckBindingAccountHandler::onError(int, const engine::ValueMap&) {}
