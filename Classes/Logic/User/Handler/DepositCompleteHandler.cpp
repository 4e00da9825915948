#include "Logic/User/Handler/DepositCompleteHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Logic/User/Handler/UserAnswerKeys.h"

std::shared_ptr<DepositCompleteHandler> DepositCompleteHandler::getInstance() {
    static const std::shared_ptr<DepositCompleteHandler> instance(new DepositCompleteHandler());
    return instance;
}

DepositCompleteHandler::~DepositCompleteHandler() = default;

void DepositCompleteHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void DepositCompleteHandler::onSuccess(const engine::ValueMap& params) {
    user_answer::storeDeposit(params, "ui_gold_store_deposit_completed", false);
}

void DepositCompleteHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}
