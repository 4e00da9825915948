/*
 * Stores a pushed cap in the player and only then announces it; without a number or a player it
 * stops before the notice.
 */
#include "Logic/User/Handler/AddFavoriteMaxHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/GameUser.h"
#include "Logic/Notices.h"
#include "Logic/User/Handler/UserAnswerKeys.h"
#include "core/NotificationCenter.h"

void AddFavoriteMaxHandler::onSuccess(const engine::ValueMap& params) {
    // A push without a number keeps the limit.
    if (!user_answer::hasNumber(params, "favorite_max")) return;
    GameUser* user = GameUser::getInstance();
    if (user == nullptr) return;
    // The default 0 does not stand in for a missing key, since the check above has already
    // returned.
    user->setFavoriteMax(try_get_int_value(params, "favorite_max", 0));
    engine::NotificationCenter::getInstance().postNotification(notice::kUiFavoriteMaxUpdate);
}

void AddFavoriteMaxHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}
