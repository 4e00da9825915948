/*
 * Hands the whole answer to the user data, then announces it twice under one name: as a posted
 * notice and as a queued info event.
 */
#include "Logic/User/Handler/GetFirstPurchaseRewardHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/User/UserDataManager.h"
#include "Logic/Notices.h"
#include "Logic/User/Handler/UserAnswerKeys.h"

void GetFirstPurchaseRewardHandler::onSuccess(const engine::ValueMap& params) {
    if (UserDataManager* users = UserDataManager::getInstance()) users->addFirstPurchaseGiftData(params);
    user_answer::post(notice::kUiFirstPurchaseRewardClaimed, params);
    user_answer::queueInfo(notice::kUiFirstPurchaseRewardClaimed, engine::Value(params));
}
