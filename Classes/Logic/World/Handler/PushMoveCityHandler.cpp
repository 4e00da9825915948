#include "Logic/World/Handler/PushMoveCityHandler.h"

#include "Logic/Building/Handler/BuildingAnswer.h"
#include "Logic/Notices.h"

std::shared_ptr<PushMoveCityHandler> PushMoveCityHandler::getInstance() {
    static const std::shared_ptr<PushMoveCityHandler> instance(new PushMoveCityHandler());
    return instance;
}

PushMoveCityHandler::~PushMoveCityHandler() = default;

void PushMoveCityHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void PushMoveCityHandler::onSuccess(const engine::ValueMap& params) {
    building_answer::post(notice::kWorldOtherMoveCityOk, params);
    building_answer::queueEvents(notice::kWorldOtherMoveCityOk, engine::Value(params), false);
}

void PushMoveCityHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}
