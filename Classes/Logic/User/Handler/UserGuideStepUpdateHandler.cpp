#include "Logic/User/Handler/UserGuideStepUpdateHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/GameUser.h"
#include "Logic/User/Handler/UserAnswerKeys.h"

std::shared_ptr<UserGuideStepUpdateHandler> UserGuideStepUpdateHandler::getInstance() {
    static const std::shared_ptr<UserGuideStepUpdateHandler> instance(new UserGuideStepUpdateHandler());
    return instance;
}

UserGuideStepUpdateHandler::~UserGuideStepUpdateHandler() = default;

void UserGuideStepUpdateHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void UserGuideStepUpdateHandler::onSuccess(const engine::ValueMap& params) {
    if (!user_answer::hasNumber(params, "guide")) {
        user_answer::logMissing("UserGuideStepUpdateHandler::onSuccess", "guide");
        return;
    }
    GameUser::getInstance()->setGuide(try_get_int_value(params, "guide", 0));
    user_answer::post("ui_guide_updated");
}

void UserGuideStepUpdateHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}
