/*
 * Passes the queue record of a successful answer to GameUser, then posts the trap queue and trap
 * data notices.
 */
#include "Logic/Battle/Handler/CancelTrapTrainingHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/GameUser.h"
#include "Logic/Battle/BattleConstants.h"
#include "Logic/Battle/Handler/TroopAnswer.h"

using namespace troop_answer;

void CancelTrapTrainingHandler::onSuccess(const engine::ValueMap& params) {
    if (!valuemap_contains_key(params, "queue")) return;
    if (!wellFormed(params, "CancelTrapTrainingHandler", {"queue"})) return;
    // Stored ahead of the posts, so that an observer reading GameUser on either notice finds the
    // new queue.
    GameUser::getInstance()->addTrapQueue(mapAt(params, "queue"));
    post(UI_TRAP_QUEUES_UPDATED);
    post(UI_TRAP_DATA_UPDATED);
}

// The failure notices come from the base alone.
void CancelTrapTrainingHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}
