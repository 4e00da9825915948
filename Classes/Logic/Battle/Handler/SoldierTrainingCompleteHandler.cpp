/*
 * Stores the collected queue and troop record of a successful answer and settles the training mark
 * in BattleManager. Each path through onSuccess and onError calls either endCollecting or
 * restoreCollecting, so an answer does not leave the mark pending.
 */
#include "Logic/Battle/Handler/SoldierTrainingCompleteHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/GameUser.h"
#include "Logic/Battle/BattleConstants.h"
#include "Logic/Battle/Handler/TroopAnswer.h"
#include "Logic/Battle/BattleManager.h"

using namespace troop_answer;

void SoldierTrainingCompleteHandler::onSuccess(const engine::ValueMap& params) {
    BattleManager* manager = BattleManager::getInstance();
    if (!valuemap_contains_key(params, "queue") || !wellFormed(params, "SoldierTrainingCompleteHandler", {"queue", "soldier"})) {
        manager->restoreCollecting(BattleManager::QueueKind::Training, params);
        return;
    }
    GameUser* user = GameUser::getInstance();
    const engine::ValueMap& queue = mapAt(params, "queue");
    user->addTrainingQueue(queue);
    // The server's record of the queue replaces the mark.
    if (valuemap_contains_key(queue, "id")) {
        // The id picks which training queue's mark ends; wellFormed has already refused one that
        // is no whole number.
        manager->endCollecting(BattleManager::QueueKind::Training, try_get_int_value(queue, "id", 0));
    } else {
        // Without an id the queue to end is unknown, so the mark is taken back as after an error.
        manager->restoreCollecting(BattleManager::QueueKind::Training, params);
    }
    // Comes after the mark is settled, since this return skips the notices.
    if (!valuemap_contains_key(params, "soldier")) return;
    user->addBarrackData(mapAt(params, "soldier"));
    post(UI_TRAINING_QUEUES_UPDATED);
    post(UI_SOLDIER_DATA_UPDATED);
    if (valuemap_contains_key(params, "training_info")) queueEvents(UI_TRAINING_COMPLETE_OK, params.at("training_info"));
}

// The base posts the failure notice after this.
void SoldierTrainingCompleteHandler::onError(int /*status*/, const engine::ValueMap& params) {
    BattleManager::getInstance()->restoreCollecting(BattleManager::QueueKind::Training, params);
}
