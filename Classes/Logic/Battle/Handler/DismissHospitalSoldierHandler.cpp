/*
 * Stores the healing queue and then the hospital record of a successful answer in GameUser, and
 * posts the hospital notice once both are in.
 */
#include "Logic/Battle/Handler/DismissHospitalSoldierHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/GameUser.h"
#include "Logic/Battle/BattleConstants.h"
#include "Logic/Battle/Handler/TroopAnswer.h"
#include "base/Log.h"

using namespace troop_answer;

void DismissHospitalSoldierHandler::onSuccess(const engine::ValueMap& params) {
    if (!valuemap_contains_key(params, "queue")) return;
    // Both records are checked before either is stored: a malformed hospital keeps the queue out
    // as well, so the state is not half updated by it.
    if (!wellFormed(params, "DismissHospitalSoldierHandler", {"queue", "hospital"})) return;
    GameUser* user = GameUser::getInstance();
    user->addHospitalQueue(mapAt(params, "queue"));
    if (!valuemap_contains_key(params, "hospital")) return;
    user->addHospitalData(mapAt(params, "hospital"));
    engine::Log::info("hospital data handler ok");
    post(UI_HOSPITAL_DATA_UPDATED);
}

// The failure notices come from the base alone.
void DismissHospitalSoldierHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}
