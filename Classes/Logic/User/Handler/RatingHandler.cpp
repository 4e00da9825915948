/*
 * Takes the reward only from a usable number; otherwise the old reward stays and no notice is
 * posted.
 */
#include "Logic/User/Handler/RatingHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/GameUser.h"
#include "Logic/User/Handler/UserAnswerKeys.h"

void RatingHandler::onSuccess(const engine::ValueMap& params) {
    if (!user_answer::hasNumber(params, "diamond")) return;
    GameUser::getInstance()->setRatingDiamond(try_get_int_value(params, "diamond", 0));
    user_answer::post("ui_rate_ok");
}
