/*
 * Passes the whole answer on with the notice; its verdict is left to the observers.
 */
#include "Logic/User/Handler/CheckUserNameHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Logic/Notices.h"
#include "Logic/User/Handler/UserAnswerKeys.h"

void CheckUserNameHandler::onSuccess(const engine::ValueMap& params) {
    user_answer::post(notice::kUiUsernameChecked, params);
}
