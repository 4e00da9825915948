#include "Logic/Battle/Handler/SoldierRecoverHandler.h"

#include "Constants/ControllerConstants.h"
#include "Logic/Battle/BattleConstants.h"
#include "Logic/Battle/Handler/TroopAnswer.h"

using namespace troop_answer;

void SoldierRecoverHandler::onSuccess(const engine::ValueMap& params) {
    if (!storeHealing(params, "SoldierRecoverHandler")) return;
    queueEvents(UI_RECOVER_OK, params.at("queue"));
    // Fewer taken into healing than asked for: the error observer reads "soldier_total".
    checkGranted(params, "request_soldier_total", "soldier_total", UI_HEALING_INCONSISTENT, params);
}

// The failure notices come from the base alone.
void SoldierRecoverHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}
