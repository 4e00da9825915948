#include "Logic/User/Handler/PushFacebookLikeHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Logic/User/Handler/UserAnswerKeys.h"
#include "Plugin/FacebookLikeUrl.h"

std::shared_ptr<PushFacebookLikeHandler> PushFacebookLikeHandler::getInstance() {
    static const std::shared_ptr<PushFacebookLikeHandler> instance(new PushFacebookLikeHandler());
    return instance;
}

PushFacebookLikeHandler::~PushFacebookLikeHandler() = default;

void PushFacebookLikeHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void PushFacebookLikeHandler::onSuccess(const engine::ValueMap& params) {
    FacebookLikeUrl::setFacebookLikeUrl(params);
    user_answer::post("ui_push_facebook_like_ok");
}

void PushFacebookLikeHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}
