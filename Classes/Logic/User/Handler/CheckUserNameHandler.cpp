#include "Logic/User/Handler/CheckUserNameHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Logic/User/Handler/UserAnswerKeys.h"

std::shared_ptr<CheckUserNameHandler> CheckUserNameHandler::getInstance() {
    static const std::shared_ptr<CheckUserNameHandler> instance(new CheckUserNameHandler());
    return instance;
}

CheckUserNameHandler::~CheckUserNameHandler() = default;

void CheckUserNameHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void CheckUserNameHandler::onSuccess(const engine::ValueMap& params) {
    user_answer::post("ui_username_checked", params);
}

void CheckUserNameHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}
