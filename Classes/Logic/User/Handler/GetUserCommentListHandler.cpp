/*
 * Files a page of comments under the player named by target_uid, then posts the answer; without
 * that id it neither stores nor posts.
 */
#include "Logic/User/Handler/GetUserCommentListHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/GameUser.h"
#include "Logic/Notices.h"
#include "Logic/User/Handler/UserAnswerKeys.h"

void GetUserCommentListHandler::onSuccess(const engine::ValueMap& params) {
    if (!user_answer::hasText(params, "target_uid")) return;
    GameUser::getInstance()->addUserComments(try_get_string_value(params, "target_uid", ""), params);
    user_answer::post(notice::kUiGetUserCommentListOk, params);
}
