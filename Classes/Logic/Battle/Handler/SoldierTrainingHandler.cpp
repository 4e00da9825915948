#include "Logic/Battle/Handler/SoldierTrainingHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/GameUser.h"
#include "Logic/Battle/BattleConstants.h"
#include "Logic/Battle/Handler/TroopAnswer.h"
#include "Constants/ControllerConstants.h"

using namespace troop_answer;

void SoldierTrainingHandler::onSuccess(const engine::ValueMap& params) {
    if (!valuemap_contains_key(params, "queue")) return;
    if (!wellFormed(params, "SoldierTrainingHandler", {"queue"})) return;
    GameUser::getInstance()->addTrainingQueue(mapAt(params, "queue"));
    post(UI_TRAINING_QUEUES_UPDATED);
    post(UI_SOLDIER_DATA_UPDATED);
    queueEvents(UI_TRAINING_OK, params.at("queue"));
    // Fewer granted than asked for: the error observer tells the player.
    if (!isValueMap(params, "training_info")) return;
    const engine::ValueMap info = mapAt(params, "training_info");
    checkGranted(info, "request_soldier_nums", "soldier_nums", UI_TRAINING_SOLDIER_INCONSISTENT, info);
}

// The failure notices come from the base alone.
void SoldierTrainingHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}
