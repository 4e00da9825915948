#include "Logic/User/Handler/WriteUserCommentHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Logic/User/Handler/UserAnswerKeys.h"

std::shared_ptr<WriteUserCommentHandler> WriteUserCommentHandler::getInstance() {
    static const std::shared_ptr<WriteUserCommentHandler> instance(new WriteUserCommentHandler());
    return instance;
}

WriteUserCommentHandler::~WriteUserCommentHandler() = default;

void WriteUserCommentHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void WriteUserCommentHandler::onSuccess(const engine::ValueMap& params) {
    if (valuemap_contains_key(params, "flag")) user_answer::post("ui_write_user_comment_ok", params);
}

void WriteUserCommentHandler::onError(int /*status*/, const engine::ValueMap& params) {
    user_answer::post("ui_write_user_comment_fail", params);
}
