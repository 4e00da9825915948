/*
 * Turns a successful answer into one fixed notice; the params are not read.
 */
#include "Logic/User/Handler/BountyForCaptureHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Logic/User/Handler/UserAnswerKeys.h"

void BountyForCaptureHandler::onSuccess(const engine::ValueMap& params) {
    user_answer::post("ui_bounty_for_capture_ok");
}
