/*
 * Posts either outcome with the answer attached and stores nothing. A successful answer without
 * the flag key posts neither notice.
 */
#include "Logic/User/Handler/WriteUserCommentHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Logic/Notices.h"
#include "Logic/User/Handler/UserAnswerKeys.h"

void WriteUserCommentHandler::onSuccess(const engine::ValueMap& params) {
    if (valuemap_contains_key(params, "flag")) user_answer::post(notice::kUiWriteUserCommentOk, params);
}

void WriteUserCommentHandler::onError(int /*status*/, const engine::ValueMap& params) {
    user_answer::post(notice::kUiWriteUserCommentFail, params);
}
