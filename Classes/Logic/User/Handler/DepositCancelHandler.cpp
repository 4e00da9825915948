#include "Logic/User/Handler/DepositCancelHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Logic/User/Handler/UserAnswerKeys.h"

std::shared_ptr<DepositCancelHandler> DepositCancelHandler::getInstance() {
    static const std::shared_ptr<DepositCancelHandler> instance(new DepositCancelHandler());
    return instance;
}

DepositCancelHandler::~DepositCancelHandler() = default;

void DepositCancelHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void DepositCancelHandler::onSuccess(const engine::ValueMap& params) {
    user_answer::storeDeposit(params, "ui_gold_store_deposit_canceled", false);
}

void DepositCancelHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}
