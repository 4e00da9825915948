/*
 * Applies an online-prize answer in two stages: the next prize goes to the user data, then the
 * reward, if there is one, is announced by notice and info event.
 */
#include "Logic/User/Handler/GetOnlinePrizeRewardHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/User/UserDataManager.h"
#include "Logic/User/Handler/UserAnswerKeys.h"

void GetOnlinePrizeRewardHandler::onSuccess(const engine::ValueMap& params) {
    // Without the prize map a reward is not announced either.
    if (!isValueMap(params, "prize")) return;
    if (UserDataManager* users = UserDataManager::getInstance()) {
        users->addOnlinePrizeData(user_answer::mapAt(params, "prize"));
    }
    // A prize without a reward stays stored, and the handler ends without a notice.
    if (!isValueMap(params, "prize_reward")) return;
    const engine::ValueMap reward = user_answer::mapAt(params, "prize_reward");
    user_answer::post(kOnlinePrizeRewardOk, reward);
    user_answer::queueInfo(kOnlinePrizeRewardOk, engine::Value(reward));
}

void GetOnlinePrizeRewardHandler::onError(int /*status*/, const engine::ValueMap& params) {
    user_answer::post(kOnlinePrizeRewardError);
}
