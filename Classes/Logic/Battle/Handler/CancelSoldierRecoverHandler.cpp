/*
 * Passes the queue record of a successful answer to GameUser, then posts the healing queue and
 * hospital notices.
 */
#include "Logic/Battle/Handler/CancelSoldierRecoverHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/GameUser.h"
#include "Logic/Battle/BattleConstants.h"
#include "Logic/Battle/Handler/TroopAnswer.h"

using namespace troop_answer;

void CancelSoldierRecoverHandler::onSuccess(const engine::ValueMap& params) {
    // Tested apart because wellFormed accepts an answer that lacks the key; without a queue
    // nothing is stored or posted.
    if (!valuemap_contains_key(params, "queue")) return;
    if (!wellFormed(params, "CancelSoldierRecoverHandler", {"queue"})) return;
    GameUser::getInstance()->addHospitalQueue(mapAt(params, "queue"));
    post(UI_RECOVER_QUEUES_UPDATED);
    post(UI_HOSPITAL_DATA_UPDATED);
}

// The failure notices come from the base alone.
void CancelSoldierRecoverHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}
