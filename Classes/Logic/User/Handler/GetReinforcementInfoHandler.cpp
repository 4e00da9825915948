#include "Logic/User/Handler/GetReinforcementInfoHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Logic/User/Handler/UserAnswerKeys.h"

std::shared_ptr<GetReinforcementInfoHandler> GetReinforcementInfoHandler::getInstance() {
    static const std::shared_ptr<GetReinforcementInfoHandler> instance(new GetReinforcementInfoHandler());
    return instance;
}

GetReinforcementInfoHandler::~GetReinforcementInfoHandler() = default;

void GetReinforcementInfoHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void GetReinforcementInfoHandler::onSuccess(const engine::ValueMap& params) {
    user_answer::post("ui_get_reinforcement_info", params);
}

void GetReinforcementInfoHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}
