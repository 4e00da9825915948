/*
 * Stores the trap queue and the trap record of a successful answer in GameUser, then announces
 * both and the finished order.
 */
#include "Logic/Battle/Handler/TrapTrainingImmediateHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/GameUser.h"
#include "Logic/Battle/BattleConstants.h"
#include "Logic/Battle/Handler/TroopAnswer.h"

using namespace troop_answer;

void TrapTrainingImmediateHandler::onSuccess(const engine::ValueMap& params) {
    if (!valuemap_contains_key(params, "queue")) return;
    // Checks the trap record ahead of the queue's store, so a malformed one stops the whole
    // answer.
    if (!wellFormed(params, "TrapTrainingImmediateHandler", {"queue", "trap"})) return;
    GameUser* user = GameUser::getInstance();
    user->addTrapQueue(mapAt(params, "queue"));
    if (!valuemap_contains_key(params, "trap")) return;
    user->addTrapData(mapAt(params, "trap"));
    post(UI_TRAP_QUEUES_UPDATED);
    post(UI_TRAP_DATA_UPDATED);
    post(UI_TRAP_IMMEDIATE_OK);
    // Observers of the queued event get training_info with it; the post above goes out even when
    // the answer has none.
    if (valuemap_contains_key(params, "training_info")) queueEvents(UI_TRAP_IMMEDIATE_OK, params.at("training_info"));
}

// The failure notices come from the base alone.
void TrapTrainingImmediateHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}
