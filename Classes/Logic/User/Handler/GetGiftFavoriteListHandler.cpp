/*
 * Passes the whole answer to the user data; the notice carries no object, so listeners read the
 * favourites from the store.
 */
#include "Logic/User/Handler/GetGiftFavoriteListHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/User/UserDataManager.h"
#include "Logic/Notices.h"
#include "Logic/User/Handler/UserAnswerKeys.h"

void GetGiftFavoriteListHandler::onSuccess(const engine::ValueMap& params) {
    if (UserDataManager* users = UserDataManager::getInstance()) users->addGiftFavorites(params);
    user_answer::post(notice::kUiGetGiftFavoriteListUpdated);
}
