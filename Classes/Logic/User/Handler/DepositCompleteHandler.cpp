/*
 * Shares storeDeposit() with the cancel answer; false posts the notice without the answer
 * attached.
 */
#include "Logic/User/Handler/DepositCompleteHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Logic/Notices.h"
#include "Logic/User/Handler/UserAnswerKeys.h"

void DepositCompleteHandler::onSuccess(const engine::ValueMap& params) {
    user_answer::storeDeposit(params, notice::kUiGoldStoreDepositCompleted, false);
}
