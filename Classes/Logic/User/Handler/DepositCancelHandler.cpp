/*
 * Leaves storing and posting to storeDeposit(); the notice's name sets this answer apart from the
 * completion.
 */
#include "Logic/User/Handler/DepositCancelHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Logic/Notices.h"
#include "Logic/User/Handler/UserAnswerKeys.h"

void DepositCancelHandler::onSuccess(const engine::ValueMap& params) {
    user_answer::storeDeposit(params, notice::kUiGoldStoreDepositCanceled, false);
}
