/*
 * Stores the training queue and the troop record of a successful answer in GameUser, then
 * announces both and the finished order.
 */
#include "Logic/Battle/Handler/SoldierTrainingImmediateHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/GameUser.h"
#include "Logic/Battle/BattleConstants.h"
#include "Logic/Battle/Handler/TroopAnswer.h"

using namespace troop_answer;

void SoldierTrainingImmediateHandler::onSuccess(const engine::ValueMap& params) {
    if (!valuemap_contains_key(params, "queue")) return;
    if (!wellFormed(params, "SoldierTrainingImmediateHandler", {"queue", "soldier"})) return;
    GameUser* user = GameUser::getInstance();
    user->addTrainingQueue(mapAt(params, "queue"));
    // Without a troop record the queue stays stored, but none of the notices below go out.
    if (!valuemap_contains_key(params, "soldier")) return;
    user->addBarrackData(mapAt(params, "soldier"));
    post(UI_TRAINING_QUEUES_UPDATED);
    post(UI_SOLDIER_DATA_UPDATED);
    post(UI_TRAINING_IMMEDIATE_OK);
    // The post above is given no payload; training_info travels with this queued event, which is
    // skipped when the answer has none.
    if (valuemap_contains_key(params, "training_info")) queueEvents(UI_TRAINING_IMMEDIATE_OK, params.at("training_info"));
}

// The failure notices come from the base alone.
void SoldierTrainingImmediateHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}
