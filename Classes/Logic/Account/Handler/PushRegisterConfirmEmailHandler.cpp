/*
 * Stores the pushed accounts before posting the notice, so a screen that reads them in response
 * runs after the store.
 */
#include "Logic/Account/Handler/PushRegisterConfirmEmailHandler.h"

#include "Constants/AccountConstants.h"
#include "Logic/Account/Handler/BoundAccounts.h"
#include "core/NotificationCenter.h"

void PushRegisterConfirmEmailHandler::onSuccess(const engine::ValueMap& params) {
    BoundAccounts::store(params);
    engine::NotificationCenter::getInstance().postNotification(UI_PUSH_REGISTER_CONFIRM_EMAIL);
}

void PushRegisterConfirmEmailHandler::onError(int, const engine::ValueMap&) {}
