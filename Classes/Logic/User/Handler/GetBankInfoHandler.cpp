/*
 * Stores the bank record through storeDeposit(); true attaches the whole answer to the notice.
 */
#include "Logic/User/Handler/GetBankInfoHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Logic/Notices.h"
#include "Logic/User/Handler/UserAnswerKeys.h"

void GetBankInfoHandler::onSuccess(const engine::ValueMap& params) {
    user_answer::storeDeposit(params, notice::kUiGoldStoreDataUpdated, true);
}
