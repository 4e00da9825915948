/*
 * Passes the troop record of a successful answer to GameUser and posts the soldier notice.
 */
#include "Logic/Battle/Handler/SoldierDismissHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/GameUser.h"
#include "Logic/Battle/BattleConstants.h"
#include "Logic/Battle/Handler/TroopAnswer.h"

using namespace troop_answer;

void SoldierDismissHandler::onSuccess(const engine::ValueMap& params) {
    // wellFormed lets a missing key through, so this test keeps the mapAt below from running on an
    // answer without the record.
    if (!valuemap_contains_key(params, "soldier")) return;
    if (!wellFormed(params, "SoldierDismissHandler", {"soldier"})) return;
    GameUser::getInstance()->addBarrackData(mapAt(params, "soldier"));
    post(UI_SOLDIER_DATA_UPDATED);
}

// The failure notices come from the base alone.
void SoldierDismissHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}
