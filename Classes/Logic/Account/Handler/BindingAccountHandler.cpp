/*
 * Reads the verdict first: a refusal becomes the error notice, an answer without a status ends
 * silently, and only an accepted one goes on to the binding fields. The Facebook account is stored
 * before the ok notice, so an observer of that notice runs after the store.
 */
#include "Logic/Account/Handler/BindingAccountHandler.h"

#include <string>

#include "Constants/AccountConstants.h"
#include "Constants/ValueMapUtils.h"
#include "Data/LocalDataManager.h"
#include "Logic/Account/Handler/AccountAnswerStatus.h"
#include "Logic/Account/LoginRequest.h"
#include "base/Log.h"

void BindingAccountHandler::onSuccess(const engine::ValueMap& params) {
    const auto verdict = AccountAnswerStatus::read(params);
    if (verdict == AccountAnswerStatus::Verdict::NONE) return;
    if (verdict == AccountAnswerStatus::Verdict::REFUSED) {
        AccountAnswerStatus::postAnswer(UI_BINDING_ACCOUNT_ERROR, params);
        return;
    }
    // An accepted answer must name both fields to go further; with one missing, nothing is stored
    // and no notice is posted.
    if (!valuemap_contains_key(params, "binding_type") || !valuemap_contains_key(params, "binding_account")) return;
    // Other binding types store nothing here but still reach the ok notice.
    if (try_get_int_value(params, "binding_type", 0) == LoginRequest::LOGIN_TYPE_FACEBOOK) {
        // A refused account name is not stored; the binding itself stands.
        if (const auto account = try_get_name(params, "binding_account")) {
            LocalDataManager::getInstance()->setUserBindedFacebook(*account);
            ENGINE_LOG("bind facebook account success: %s", account->c_str());
        }
    }
    AccountAnswerStatus::postAnswer(UI_BINDING_ACCOUNT_OK, params);
}

void BindingAccountHandler::onError(int, const engine::ValueMap&) {}
