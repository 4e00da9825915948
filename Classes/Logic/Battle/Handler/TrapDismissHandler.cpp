/*
 * Passes the trap record of a successful answer to GameUser and posts the trap data notice.
 */
#include "Logic/Battle/Handler/TrapDismissHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/GameUser.h"
#include "Logic/Battle/BattleConstants.h"
#include "Logic/Battle/Handler/TroopAnswer.h"

using namespace troop_answer;

void TrapDismissHandler::onSuccess(const engine::ValueMap& params) {
    if (!valuemap_contains_key(params, "trap")) return;
    // A record that fails the check is logged and dropped before the store, and no notice tells
    // observers of a change.
    if (!wellFormed(params, "TrapDismissHandler", {"trap"})) return;
    GameUser::getInstance()->addTrapData(mapAt(params, "trap"));
    post(UI_TRAP_DATA_UPDATED);
}

// The failure notices come from the base alone.
void TrapDismissHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}
