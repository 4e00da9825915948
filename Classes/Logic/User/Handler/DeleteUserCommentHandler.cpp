/*
 * Removes a deleted comment from the held data, then announces it.
 */
#include "Logic/User/Handler/DeleteUserCommentHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Logic/Notices.h"
#include "Logic/User/Handler/UserAnswerKeys.h"

void DeleteUserCommentHandler::onSuccess(const engine::ValueMap& params) {
    // Both keys are needed to find the comment, so with either missing nothing is removed or
    // posted.
    if (!user_answer::hasNumber(params, "comment_id") || !user_answer::hasText(params, "comment_uid")) return;
    user_answer::removeComment(try_get_string_value(params, "comment_uid", ""),
                               try_get_int_value(params, "comment_id", 0));
    user_answer::post(notice::kUiDeleteUserCommentOk);
}
