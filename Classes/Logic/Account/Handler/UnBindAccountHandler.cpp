#include "Logic/Account/Handler/UnBindAccountHandler.h"

#include "Constants/AccountConstants.h"
#include "Constants/ValueMapUtils.h"
#include "Data/LocalDataManager.h"
#include "Logic/Account/Handler/AccountAnswerStatus.h"
#include "Logic/Account/LoginRequest.h"

void UnBindAccountHandler::onSuccess(const engine::ValueMap& params) {
    if (AccountAnswerStatus::readAcceptedWhenAbsent(params) == AccountAnswerStatus::Verdict::REFUSED) {
        AccountAnswerStatus::postAnswer(UI_UNBIND_ACCOUNT_ERROR, params);
        return;
    }
    if (!valuemap_contains_key(params, "binding_type")) return;
    if (try_get_int_value(params, "binding_type", 0) == LoginRequest::LOGIN_TYPE_FACEBOOK) {
        LocalDataManager::getInstance()->setUserBindedFacebook("");
    }
    AccountAnswerStatus::postAnswer(UI_UNBIND_ACCOUNT_OK, params);
}

void UnBindAccountHandler::onError(int, const engine::ValueMap&) {}
