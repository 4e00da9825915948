#include "Logic/User/Handler/GetFirstPurchaseRewardHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/User/UserDataManager.h"
#include "Logic/User/Handler/UserAnswerKeys.h"

std::shared_ptr<GetFirstPurchaseRewardHandler> GetFirstPurchaseRewardHandler::getInstance() {
    static const std::shared_ptr<GetFirstPurchaseRewardHandler> instance(new GetFirstPurchaseRewardHandler());
    return instance;
}

GetFirstPurchaseRewardHandler::~GetFirstPurchaseRewardHandler() = default;

void GetFirstPurchaseRewardHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void GetFirstPurchaseRewardHandler::onSuccess(const engine::ValueMap& params) {
    if (UserDataManager* users = UserDataManager::getInstance()) users->addFirstPurchaseGiftData(params);
    user_answer::post("ui_first_purchase_reward_claimed", params);
    user_answer::queueInfo("ui_first_purchase_reward_claimed", engine::Value(params));
}

void GetFirstPurchaseRewardHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}
