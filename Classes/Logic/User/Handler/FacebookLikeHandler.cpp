/*
 * Announces a successful answer with a fixed notice and reads no params.
 */
#include "Logic/User/Handler/FacebookLikeHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Logic/User/Handler/UserAnswerKeys.h"

void FacebookLikeHandler::onSuccess(const engine::ValueMap& params) { user_answer::post("ui_facebook_like_ok"); }
