/*
 * Announces a finished city move by a notice and by queued events, storing nothing itself.
 */
#include "Logic/World/Handler/MoveCityHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Logic/Building/Handler/BuildingAnswer.h"
#include "Logic/Notices.h"
#include "Logic/User/Handler/UserAnswerKeys.h"

void MoveCityHandler::onSuccess(const engine::ValueMap& params) {
    building_answer::post(notice::kWorldMoveCityOk, params);
    // The presence of the key alone marks a move paid by item; its value is not read here.
    if (valuemap_contains_key(params, "item_id")) {
        building_answer::queueEvents(user_answer::kUseItemOk, engine::Value(params), engine::Value());
    }
    building_answer::queueEvents(notice::kWorldMoveCityOk, engine::Value(params));
}

void MoveCityHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}
