#include "Logic/Battle/Handler/TrapTrainingHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/GameUser.h"
#include "Logic/Battle/BattleConstants.h"
#include "Logic/Battle/Handler/TroopAnswer.h"
#include "Constants/ControllerConstants.h"

using namespace troop_answer;

void TrapTrainingHandler::onSuccess(const engine::ValueMap& params) {
    if (!valuemap_contains_key(params, "queue")) return;
    if (!wellFormed(params, "TrapTrainingHandler", {"queue"})) return;
    GameUser::getInstance()->addTrapQueue(mapAt(params, "queue"));
    post(UI_TRAP_QUEUES_UPDATED);
    post(UI_TRAP_DATA_UPDATED);
    queueEvents(UI_TRAP_OK, params.at("queue"));
    // Fewer granted than asked for: the error observer tells the player.
    if (!isValueMap(params, "training_info")) return;
    const engine::ValueMap info = mapAt(params, "training_info");
    checkGranted(info, "rquest_trap_nums", "trap_nums", UI_TRAINING_TRAPS_INCONSISTENT, info);
}

// The failure notices come from the base alone.
void TrapTrainingHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}
