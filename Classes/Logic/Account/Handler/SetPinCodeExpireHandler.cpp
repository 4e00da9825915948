#include "Logic/Account/Handler/SetPinCodeExpireHandler.h"

#include "Constants/AccountConstants.h"
#include "Logic/Account/Handler/AccountAnswerStatus.h"

std::shared_ptr<SetPinCodeExpireHandler> SetPinCodeExpireHandler::getInstance() {
    static std::shared_ptr<SetPinCodeExpireHandler> instance;
    if (!instance) instance = std::make_shared<SetPinCodeExpireHandler>();
    return instance;
}

SetPinCodeExpireHandler::~SetPinCodeExpireHandler() = default;

void SetPinCodeExpireHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void SetPinCodeExpireHandler::onSuccess(const engine::ValueMap& params) {
    AccountAnswerStatus::post(AccountAnswerStatus::readAcceptedWhenAbsent(params), params, UI_SET_PIN_CODE_EXPIRE_OK,
                              UI_SET_PIN_CODE_EXPIRE_ERROR);
}

void SetPinCodeExpireHandler::onError(int, const engine::ValueMap&) {}
