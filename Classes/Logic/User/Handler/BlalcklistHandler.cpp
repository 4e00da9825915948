#include "Logic/User/Handler/BlalcklistHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/GameUser.h"
#include "Logic/User/Handler/UserAnswerKeys.h"
#include "Logic/User/UserManager.h"

std::shared_ptr<BlalcklistHandler> BlalcklistHandler::getInstance() {
    static const std::shared_ptr<BlalcklistHandler> instance(new BlalcklistHandler());
    return instance;
}

BlalcklistHandler::~BlalcklistHandler() = default;

void BlalcklistHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void BlalcklistHandler::onSuccess(const engine::ValueMap& params) {
    GameUser::getInstance()->updateBlacklistDatas(params);
    user_answer::post(UserManager::kBlacklistUpdated);
}

void BlalcklistHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}
