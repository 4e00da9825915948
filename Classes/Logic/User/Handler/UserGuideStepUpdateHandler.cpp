/*
 * Moves the tutorial step and then tells the screens. A bad answer stops before setGuide, since
 * the default 0 would otherwise overwrite the player's step.
 */
#include "Logic/User/Handler/UserGuideStepUpdateHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/GameUser.h"
#include "Logic/User/Handler/UserAnswerKeys.h"

void UserGuideStepUpdateHandler::onSuccess(const engine::ValueMap& params) {
    if (!user_answer::hasNumber(params, "guide")) {
        user_answer::logMissing("UserGuideStepUpdateHandler::onSuccess", "guide");
        return;
    }
    GameUser::getInstance()->setGuide(try_get_int_value(params, "guide", 0));
    user_answer::post("ui_guide_updated");
}
