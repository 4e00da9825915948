/*
 * Hands the whole answer to the user data, if there is one, before posting it, so listeners find
 * the offer already updated.
 */
#include "Logic/User/Handler/GetFirstPurchaseStatusHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/User/UserDataManager.h"
#include "Logic/Notices.h"
#include "Logic/User/Handler/UserAnswerKeys.h"

void GetFirstPurchaseStatusHandler::onSuccess(const engine::ValueMap& params) {
    if (UserDataManager* users = UserDataManager::getInstance()) users->addFirstPurchaseGiftData(params);
    user_answer::post(notice::kUiFirstPurchaseStatusUpdated, params);
}
