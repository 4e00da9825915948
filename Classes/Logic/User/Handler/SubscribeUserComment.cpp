/*
 * Posts the same notice whatever the answer holds, and stores nothing here.
 */
#include "Logic/User/Handler/SubscribeUserComment.h"

#include "Constants/ValueMapUtils.h"
#include "Logic/User/Handler/UserAnswerKeys.h"

void SubscribeUserComment::onSuccess(const engine::ValueMap& params) {
    user_answer::post("ui_subscribe_user_comment_ok");
}
