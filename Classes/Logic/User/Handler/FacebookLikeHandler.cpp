#include "Logic/User/Handler/FacebookLikeHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Logic/User/Handler/UserAnswerKeys.h"

std::shared_ptr<FacebookLikeHandler> FacebookLikeHandler::getInstance() {
    static const std::shared_ptr<FacebookLikeHandler> instance(new FacebookLikeHandler());
    return instance;
}

FacebookLikeHandler::~FacebookLikeHandler() = default;

void FacebookLikeHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void FacebookLikeHandler::onSuccess(const engine::ValueMap& params) {
    user_answer::post("ui_facebook_like_ok");
}

void FacebookLikeHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}
