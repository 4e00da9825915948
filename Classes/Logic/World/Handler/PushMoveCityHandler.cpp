/*
 * Uses one notice name twice: posted with the plain map first, then queued as an event with the
 * push wrapped in a Value.
 */
#include "Logic/World/Handler/PushMoveCityHandler.h"

#include "Logic/Building/Handler/BuildingAnswer.h"
#include "Logic/Notices.h"

void PushMoveCityHandler::onSuccess(const engine::ValueMap& params) {
    building_answer::post(notice::kWorldOtherMoveCityOk, params);
    building_answer::queueEvents(notice::kWorldOtherMoveCityOk, engine::Value(params), false);
}

void PushMoveCityHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}
