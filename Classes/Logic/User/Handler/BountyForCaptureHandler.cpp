#include "Logic/User/Handler/BountyForCaptureHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Logic/User/Handler/UserAnswerKeys.h"

std::shared_ptr<BountyForCaptureHandler> BountyForCaptureHandler::getInstance() {
    static const std::shared_ptr<BountyForCaptureHandler> instance(new BountyForCaptureHandler());
    return instance;
}

BountyForCaptureHandler::~BountyForCaptureHandler() = default;

void BountyForCaptureHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void BountyForCaptureHandler::onSuccess(const engine::ValueMap& params) {
    user_answer::post("ui_bounty_for_capture_ok");
}

void BountyForCaptureHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}
