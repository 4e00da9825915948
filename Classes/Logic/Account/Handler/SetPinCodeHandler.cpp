#include "Logic/Account/Handler/SetPinCodeHandler.h"

#include "Constants/AccountConstants.h"
#include "Logic/Account/Handler/AccountAnswerStatus.h"

std::shared_ptr<SetPinCodeHandler> SetPinCodeHandler::getInstance() {
    static std::shared_ptr<SetPinCodeHandler> instance;
    if (!instance) instance = std::make_shared<SetPinCodeHandler>();
    return instance;
}

SetPinCodeHandler::~SetPinCodeHandler() = default;

void SetPinCodeHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void SetPinCodeHandler::onSuccess(const engine::ValueMap& params) {
    AccountAnswerStatus::post(AccountAnswerStatus::read(params), params, UI_SET_PIN_CODE_OK, UI_SET_PIN_CODE_ERROR);
}

void SetPinCodeHandler::onError(int, const engine::ValueMap&) {}
