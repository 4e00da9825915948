#include "Logic/User/Handler/PushPurchaseScoreRewardHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Logic/Notices.h"
#include "Logic/User/Handler/UserAnswerKeys.h"

void PushPurchaseScoreRewardHandler::onSuccess(const engine::ValueMap& params) {
    user_answer::post(notice::kExchangePurchaseScoreRewardUpdated, params);
}
