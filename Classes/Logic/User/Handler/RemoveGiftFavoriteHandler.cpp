/*
 * Has the user store read the answer, then uses one name twice: for a plain notice and for an info
 * event carrying the answer.
 */
#include "Logic/User/Handler/RemoveGiftFavoriteHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/User/UserDataManager.h"
#include "Logic/Notices.h"
#include "Logic/User/Handler/UserAnswerKeys.h"

void RemoveGiftFavoriteHandler::onSuccess(const engine::ValueMap& params) {
    if (UserDataManager* users = UserDataManager::getInstance()) users->addMyGiftFavorites(params);
    user_answer::post(notice::kUiRemoveGiftFavoriteUpdated);
    user_answer::queueInfo(notice::kUiRemoveGiftFavoriteUpdated, engine::Value(params));
}
