#include "Logic/User/Handler/DepositCompleteHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Logic/User/Handler/UserAnswerKeys.h"

void DepositCompleteHandler::onSuccess(const engine::ValueMap& params) {
    user_answer::storeDeposit(params, "ui_gold_store_deposit_completed", false);
}
