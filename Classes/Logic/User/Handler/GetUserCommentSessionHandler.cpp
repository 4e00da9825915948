/*
 * Files a page under the comment session of target_uid before posting the answer, so listeners
 * find it stored; without the id nothing happens.
 */
#include "Logic/User/Handler/GetUserCommentSessionHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/GameUser.h"
#include "Logic/Notices.h"
#include "Logic/User/Handler/UserAnswerKeys.h"

void GetUserCommentSessionHandler::onSuccess(const engine::ValueMap& params) {
    if (!user_answer::hasText(params, "target_uid")) return;
    GameUser::getInstance()->addUserCommentSession(try_get_string_value(params, "target_uid", ""), params);
    user_answer::post(notice::kUiGetUserCommentSessionOk, params);
}
