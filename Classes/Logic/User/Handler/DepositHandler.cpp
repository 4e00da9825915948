/*
 * Passes the answer to storeDeposit(), which stores the record before posting the given notice.
 */
#include "Logic/User/Handler/DepositHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Logic/Notices.h"
#include "Logic/User/Handler/UserAnswerKeys.h"

void DepositHandler::onSuccess(const engine::ValueMap& params) {
    user_answer::storeDeposit(params, notice::kUiGoldStoreDepositUpdated, false);
}
