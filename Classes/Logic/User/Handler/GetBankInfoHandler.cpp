#include "Logic/User/Handler/GetBankInfoHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Logic/User/Handler/UserAnswerKeys.h"

std::shared_ptr<GetBankInfoHandler> GetBankInfoHandler::getInstance() {
    static const std::shared_ptr<GetBankInfoHandler> instance(new GetBankInfoHandler());
    return instance;
}

GetBankInfoHandler::~GetBankInfoHandler() = default;

void GetBankInfoHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void GetBankInfoHandler::onSuccess(const engine::ValueMap& params) {
    user_answer::storeDeposit(params, "ui_gold_store_data_updated", true);
}

void GetBankInfoHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}
