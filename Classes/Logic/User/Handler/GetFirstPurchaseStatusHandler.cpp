#include "Logic/User/Handler/GetFirstPurchaseStatusHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/User/UserDataManager.h"
#include "Logic/User/Handler/UserAnswerKeys.h"

std::shared_ptr<GetFirstPurchaseStatusHandler> GetFirstPurchaseStatusHandler::getInstance() {
    static const std::shared_ptr<GetFirstPurchaseStatusHandler> instance(new GetFirstPurchaseStatusHandler());
    return instance;
}

GetFirstPurchaseStatusHandler::~GetFirstPurchaseStatusHandler() = default;

void GetFirstPurchaseStatusHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void GetFirstPurchaseStatusHandler::onSuccess(const engine::ValueMap& params) {
    if (UserDataManager* users = UserDataManager::getInstance()) users->addFirstPurchaseGiftData(params);
    user_answer::post("ui_first_purchase_status_updated", params);
}

void GetFirstPurchaseStatusHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}
