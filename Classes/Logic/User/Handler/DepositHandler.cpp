#include "Logic/User/Handler/DepositHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Logic/User/Handler/UserAnswerKeys.h"

std::shared_ptr<DepositHandler> DepositHandler::getInstance() {
    static const std::shared_ptr<DepositHandler> instance(new DepositHandler());
    return instance;
}

DepositHandler::~DepositHandler() = default;

void DepositHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void DepositHandler::onSuccess(const engine::ValueMap& params) {
    user_answer::storeDeposit(params, "ui_gold_store_deposit_updated", false);
}

void DepositHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}
