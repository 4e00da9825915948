/*
 * Hands the push to the link store before posting the notice, so listeners find the new link.
 */
#include "Logic/User/Handler/PushFacebookLikeHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Logic/User/Handler/UserAnswerKeys.h"
#include "Plugin/FacebookLikeUrl.h"

void PushFacebookLikeHandler::onSuccess(const engine::ValueMap& params) {
    FacebookLikeUrl::setFacebookLikeUrl(params);
    user_answer::post("ui_push_facebook_like_ok");
}
