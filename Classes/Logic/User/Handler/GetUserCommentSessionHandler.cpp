#include "Logic/User/Handler/GetUserCommentSessionHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/GameUser.h"
#include "Logic/User/Handler/UserAnswerKeys.h"

std::shared_ptr<GetUserCommentSessionHandler> GetUserCommentSessionHandler::getInstance() {
    static const std::shared_ptr<GetUserCommentSessionHandler> instance(new GetUserCommentSessionHandler());
    return instance;
}

GetUserCommentSessionHandler::~GetUserCommentSessionHandler() = default;

void GetUserCommentSessionHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void GetUserCommentSessionHandler::onSuccess(const engine::ValueMap& params) {
    if (!user_answer::hasText(params, "target_uid")) return;
    GameUser::getInstance()->addUserCommentSession(try_get_string_value(params, "target_uid", ""), params);
    user_answer::post("ui_get_user_comment_session_ok", params);
}

void GetUserCommentSessionHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}
