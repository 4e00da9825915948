/*
 * Requires an id, then stores the answer through the same call that GetOnlinePrizeRewardHandler
 * uses for the next prize, and posts without an object.
 */
#include "Logic/User/Handler/OnlinePrizeCompleteHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/User/UserDataManager.h"
#include "Logic/User/Handler/UserAnswerKeys.h"

void OnlinePrizeCompleteHandler::onSuccess(const engine::ValueMap& params) {
    if (!valuemap_contains_key(params, "id")) return;
    if (UserDataManager* users = UserDataManager::getInstance()) users->addOnlinePrizeData(params);
    user_answer::post(kOnlinePrizeCompleted);
}
