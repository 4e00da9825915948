#include "Logic/User/Handler/SubscribeUserComment.h"

#include "Constants/ValueMapUtils.h"
#include "Logic/User/Handler/UserAnswerKeys.h"

std::shared_ptr<SubscribeUserComment> SubscribeUserComment::getInstance() {
    static const std::shared_ptr<SubscribeUserComment> instance(new SubscribeUserComment());
    return instance;
}

SubscribeUserComment::~SubscribeUserComment() = default;

void SubscribeUserComment::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void SubscribeUserComment::onSuccess(const engine::ValueMap& params) {
    user_answer::post("ui_subscribe_user_comment_ok");
}

void SubscribeUserComment::onError(int /*status*/, const engine::ValueMap& /*params*/) {}
