#include "Logic/Account/Handler/PushRegisterConfirmEmailHandler.h"

#include "Constants/AccountConstants.h"
#include "Logic/Account/Handler/BoundAccounts.h"
#include "core/NotificationCenter.h"

std::shared_ptr<PushRegisterConfirmEmailHandler> PushRegisterConfirmEmailHandler::getInstance() {
    static std::shared_ptr<PushRegisterConfirmEmailHandler> instance;
    if (!instance) instance = std::make_shared<PushRegisterConfirmEmailHandler>();
    return instance;
}

PushRegisterConfirmEmailHandler::~PushRegisterConfirmEmailHandler() = default;

void PushRegisterConfirmEmailHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void PushRegisterConfirmEmailHandler::onSuccess(const engine::ValueMap& params) {
    BoundAccounts::store(params);
    engine::NotificationCenter::getInstance().postNotification(UI_PUSH_REGISTER_CONFIRM_EMAIL);
}

void PushRegisterConfirmEmailHandler::onError(int, const engine::ValueMap&) {}
