/*
 * Settles the hospital's collecting mark in BattleManager with each answer: a usable one stores
 * the queue and ends the mark, while an error or an unusable one restores it.
 */
#include "Logic/Battle/Handler/SoldierRecoverCompleteHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/GameUser.h"
#include "Logic/Battle/BattleConstants.h"
#include "Logic/Battle/Handler/TroopAnswer.h"
#include "Logic/Battle/BattleManager.h"

using namespace troop_answer;

void SoldierRecoverCompleteHandler::onSuccess(const engine::ValueMap& params) {
    BattleManager* manager = BattleManager::getInstance();
    // Unlike the plain cancel handlers, a missing queue may not simply return here, or the mark
    // would stay set.
    if (!valuemap_contains_key(params, "queue") ||
        !wellFormed(params, "SoldierRecoverCompleteHandler", {"queue", "hospital"})) {
        manager->restoreCollecting(BattleManager::QueueKind::Hospital, params);
        return;
    }
    GameUser* user = GameUser::getInstance();
    user->addHospitalQueue(mapAt(params, "queue"));
    // The server's record of the healing queue replaces the mark.
    manager->endCollecting(BattleManager::QueueKind::Hospital, 0);
    // The mark has ended by now, so an answer without a hospital still closes the collection, but
    // it posts no notice and queues no event.
    if (!valuemap_contains_key(params, "hospital")) return;
    user->addHospitalData(mapAt(params, "hospital"));
    post(UI_RECOVER_QUEUES_UPDATED);
    post(UI_HOSPITAL_DATA_UPDATED);
    queueEvents(UI_RECOVER_COMPLETE_OK, engine::Value(params));
}

// The base posts the failure notice after this.
void SoldierRecoverCompleteHandler::onError(int /*status*/, const engine::ValueMap& params) {
    BattleManager::getInstance()->restoreCollecting(BattleManager::QueueKind::Hospital, params);
}
