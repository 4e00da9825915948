#include "Logic/User/Handler/GetUserCommentListHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/GameUser.h"
#include "Logic/User/Handler/UserAnswerKeys.h"

std::shared_ptr<GetUserCommentListHandler> GetUserCommentListHandler::getInstance() {
    static const std::shared_ptr<GetUserCommentListHandler> instance(new GetUserCommentListHandler());
    return instance;
}

GetUserCommentListHandler::~GetUserCommentListHandler() = default;

void GetUserCommentListHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void GetUserCommentListHandler::onSuccess(const engine::ValueMap& params) {
    if (!user_answer::hasText(params, "target_uid")) return;
    GameUser::getInstance()->addUserComments(try_get_string_value(params, "target_uid", ""), params);
    user_answer::post("ui_get_user_comment_list_ok", params);
}

void GetUserCommentListHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}
