/*
 * Passes the queue record of a successful answer to GameUser, then posts the training queue and
 * soldier notices.
 */
#include "Logic/Battle/Handler/CancelSoldierTrainingHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/GameUser.h"
#include "Logic/Battle/BattleConstants.h"
#include "Logic/Battle/Handler/TroopAnswer.h"

using namespace troop_answer;

void CancelSoldierTrainingHandler::onSuccess(const engine::ValueMap& params) {
    if (!valuemap_contains_key(params, "queue")) return;
    // A queue that is no map, or whose id is no whole number, is logged and leaves the stored
    // queue as it was.
    if (!wellFormed(params, "CancelSoldierTrainingHandler", {"queue"})) return;
    GameUser::getInstance()->addTrainingQueue(mapAt(params, "queue"));
    post(UI_TRAINING_QUEUES_UPDATED);
    post(UI_SOLDIER_DATA_UPDATED);
}

// The failure notices come from the base alone.
void CancelSoldierTrainingHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}
