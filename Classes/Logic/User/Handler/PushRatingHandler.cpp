/*
 * Checks both keys before touching the player, so a push lacking one cannot show the button with
 * the default reward of 0 or an empty link.
 */
#include "Logic/User/Handler/PushRatingHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/GameUser.h"
#include "Logic/User/Handler/UserAnswerKeys.h"

void PushRatingHandler::onSuccess(const engine::ValueMap& params) {
    if (!user_answer::hasNumber(params, "diamond") || !user_answer::hasText(params, "url")) return;
    GameUser* user = GameUser::getInstance();
    user->setShowRatingButton(true);
    user->setRatingDiamond(try_get_int_value(params, "diamond", 0));
    user->setRatingURL(try_get_string_value(params, "url", ""));
}
