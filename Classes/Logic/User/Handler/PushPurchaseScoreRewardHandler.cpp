#include "Logic/User/Handler/PushPurchaseScoreRewardHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Logic/User/Handler/UserAnswerKeys.h"

std::shared_ptr<PushPurchaseScoreRewardHandler> PushPurchaseScoreRewardHandler::getInstance() {
    static const std::shared_ptr<PushPurchaseScoreRewardHandler> instance(new PushPurchaseScoreRewardHandler());
    return instance;
}

PushPurchaseScoreRewardHandler::~PushPurchaseScoreRewardHandler() = default;

void PushPurchaseScoreRewardHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void PushPurchaseScoreRewardHandler::onSuccess(const engine::ValueMap& params) {
    user_answer::post("exchange_purchase_score_reward_updated", params);
}

void PushPurchaseScoreRewardHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}
