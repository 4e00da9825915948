#include "Logic/Battle/Handler/SoldierRecoverImmediateHandler.h"

#include "Logic/Battle/BattleConstants.h"
#include "Logic/Battle/Handler/TroopAnswer.h"

using namespace troop_answer;

void SoldierRecoverImmediateHandler::onSuccess(const engine::ValueMap& params) {
    if (!storeHealing(params, "SoldierRecoverImmediateHandler")) return;
    queueEvents(UI_RECOVER_IMMEDIATE_OK, engine::Value(params));
}

// The failure notices come from the base alone.
void SoldierRecoverImmediateHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}
