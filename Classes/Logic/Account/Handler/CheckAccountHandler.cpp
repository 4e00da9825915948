#include "Logic/Account/Handler/CheckAccountHandler.h"

#include "Constants/AccountConstants.h"
#include "Logic/Account/Handler/AccountAnswerStatus.h"

std::shared_ptr<CheckAccountHandler> CheckAccountHandler::getInstance() {
    static std::shared_ptr<CheckAccountHandler> instance;
    if (!instance) instance = std::make_shared<CheckAccountHandler>();
    return instance;
}

CheckAccountHandler::~CheckAccountHandler() = default;

void CheckAccountHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void CheckAccountHandler::onSuccess(const engine::ValueMap& params) {
    AccountAnswerStatus::post(AccountAnswerStatus::read(params), params, UI_CHECK_ACCOUNT_OK, UI_CHECK_ACCOUNT_ERROR);
}

void CheckAccountHandler::onError(int, const engine::ValueMap&) {}
