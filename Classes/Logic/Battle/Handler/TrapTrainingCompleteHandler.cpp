/*
 * Stores the collected queue and trap record of a successful answer and settles the trap mark in
 * BattleManager. The mark is ended when the queue names its id and restored in the other cases,
 * errors included.
 */
#include "Logic/Battle/Handler/TrapTrainingCompleteHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/GameUser.h"
#include "Logic/Battle/BattleConstants.h"
#include "Logic/Battle/Handler/TroopAnswer.h"
#include "Logic/Battle/BattleManager.h"

using namespace troop_answer;

void TrapTrainingCompleteHandler::onSuccess(const engine::ValueMap& params) {
    BattleManager* manager = BattleManager::getInstance();
    // The order of the two tests matters little, but both must lead to the restore: wellFormed
    // alone would pass an answer without a queue.
    if (!valuemap_contains_key(params, "queue") || !wellFormed(params, "TrapTrainingCompleteHandler", {"queue", "trap"})) {
        manager->restoreCollecting(BattleManager::QueueKind::Trap, params);
        return;
    }
    GameUser* user = GameUser::getInstance();
    const engine::ValueMap& queue = mapAt(params, "queue");
    user->addTrapQueue(queue);
    // The server's record of the queue replaces the mark.
    if (valuemap_contains_key(queue, "id")) {
        manager->endCollecting(BattleManager::QueueKind::Trap, try_get_int_value(queue, "id", 0));
    } else {
        // With no id there is no telling which trap queue to end; the queue record itself stays
        // stored.
        manager->restoreCollecting(BattleManager::QueueKind::Trap, params);
    }
    if (!valuemap_contains_key(params, "trap")) return;
    user->addTrapData(mapAt(params, "trap"));
    post(UI_TRAP_QUEUES_UPDATED);
    post(UI_TRAP_DATA_UPDATED);
    // The completion event needs training_info as its payload, so an answer without it ends with
    // the two notices above.
    if (valuemap_contains_key(params, "training_info")) queueEvents(UI_TRAP_COMPLETE_OK, params.at("training_info"));
}

// The base posts the failure notice after this.
void TrapTrainingCompleteHandler::onError(int /*status*/, const engine::ValueMap& params) {
    BattleManager::getInstance()->restoreCollecting(BattleManager::QueueKind::Trap, params);
}
