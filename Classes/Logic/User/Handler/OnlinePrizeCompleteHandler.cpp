#include "Logic/User/Handler/OnlinePrizeCompleteHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/User/UserDataManager.h"
#include "Logic/User/Handler/UserAnswerKeys.h"

std::shared_ptr<OnlinePrizeCompleteHandler> OnlinePrizeCompleteHandler::getInstance() {
    static const std::shared_ptr<OnlinePrizeCompleteHandler> instance(new OnlinePrizeCompleteHandler());
    return instance;
}

OnlinePrizeCompleteHandler::~OnlinePrizeCompleteHandler() = default;

void OnlinePrizeCompleteHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void OnlinePrizeCompleteHandler::onSuccess(const engine::ValueMap& params) {
    if (!valuemap_contains_key(params, "id")) return;
    if (UserDataManager* users = UserDataManager::getInstance()) users->addOnlinePrizeData(params);
    user_answer::post(kOnlinePrizeCompleted);
}

void OnlinePrizeCompleteHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}
