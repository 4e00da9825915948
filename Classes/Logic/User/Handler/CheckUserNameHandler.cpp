#include "Logic/User/Handler/CheckUserNameHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Logic/User/Handler/UserAnswerKeys.h"

void CheckUserNameHandler::onSuccess(const engine::ValueMap& params) {
    user_answer::post("ui_username_checked", params);
}
