/*
 * Hands the answer to the user data first, then announces the change twice, as a direct notice and
 * as a queued info event with a copy.
 */
#include "Logic/User/Handler/AddGiftFavoriteHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/User/UserDataManager.h"
#include "Logic/Notices.h"
#include "Logic/User/Handler/UserAnswerKeys.h"

void AddGiftFavoriteHandler::onSuccess(const engine::ValueMap& params) {
    if (UserDataManager* users = UserDataManager::getInstance()) users->addMyGiftFavorites(params);
    user_answer::post(notice::kUiAddGiftFavoriteUpdated);
    user_answer::queueInfo(notice::kUiAddGiftFavoriteUpdated, engine::Value(params));
}
