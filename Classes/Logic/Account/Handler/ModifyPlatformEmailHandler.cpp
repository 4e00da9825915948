#include "Logic/Account/Handler/ModifyPlatformEmailHandler.h"

#include "Constants/AccountConstants.h"
#include "Logic/Account/Handler/AccountAnswerStatus.h"

std::shared_ptr<ModifyPlatformEmailHandler> ModifyPlatformEmailHandler::getInstance() {
    static std::shared_ptr<ModifyPlatformEmailHandler> instance;
    if (!instance) instance = std::make_shared<ModifyPlatformEmailHandler>();
    return instance;
}

ModifyPlatformEmailHandler::~ModifyPlatformEmailHandler() = default;

void ModifyPlatformEmailHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void ModifyPlatformEmailHandler::onSuccess(const engine::ValueMap& params) {
    AccountAnswerStatus::post(AccountAnswerStatus::read(params), params, UI_MODIFY_EMAIL_OK, UI_MODIFY_EMAIL_ERROR);
}

void ModifyPlatformEmailHandler::onError(int, const engine::ValueMap&) {}
