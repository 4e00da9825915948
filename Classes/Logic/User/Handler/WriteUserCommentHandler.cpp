#include "Logic/User/Handler/WriteUserCommentHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Logic/User/Handler/UserAnswerKeys.h"

void WriteUserCommentHandler::onSuccess(const engine::ValueMap& params) {
    if (valuemap_contains_key(params, "flag")) user_answer::post("ui_write_user_comment_ok", params);
}

void WriteUserCommentHandler::onError(int /*status*/, const engine::ValueMap& params) {
    user_answer::post("ui_write_user_comment_fail", params);
}
