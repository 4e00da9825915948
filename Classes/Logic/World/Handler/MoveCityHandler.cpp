#include "Logic/World/Handler/MoveCityHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Logic/Building/Handler/BuildingAnswer.h"
#include "Logic/Notices.h"
#include "Logic/User/Handler/UserAnswerKeys.h"

std::shared_ptr<MoveCityHandler> MoveCityHandler::getInstance() {
    static const std::shared_ptr<MoveCityHandler> instance(new MoveCityHandler());
    return instance;
}

MoveCityHandler::~MoveCityHandler() = default;

void MoveCityHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void MoveCityHandler::onSuccess(const engine::ValueMap& params) {
    building_answer::post(notice::kWorldMoveCityOk, params);
    if (valuemap_contains_key(params, "item_id")) {
        building_answer::queueEvents(user_answer::kUseItemOk, engine::Value(params), engine::Value());
    }
    building_answer::queueEvents(notice::kWorldMoveCityOk, engine::Value(params));
}

void MoveCityHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}
