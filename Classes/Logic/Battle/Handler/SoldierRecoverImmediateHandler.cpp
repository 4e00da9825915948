#include "Logic/Battle/Handler/SoldierRecoverImmediateHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/GameUser.h"
#include "Logic/Battle/BattleConstants.h"
#include "Logic/Battle/Handler/TroopAnswer.h"


using namespace troop_answer;

std::shared_ptr<SoldierRecoverImmediateHandler> SoldierRecoverImmediateHandler::getInstance() {
    static const std::shared_ptr<SoldierRecoverImmediateHandler> instance(new SoldierRecoverImmediateHandler());
    return instance;
}

SoldierRecoverImmediateHandler::~SoldierRecoverImmediateHandler() = default;

void SoldierRecoverImmediateHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void SoldierRecoverImmediateHandler::onSuccess(const engine::ValueMap& params) {
    if (!valuemap_contains_key(params, "queue")) return;
    if (!wellFormed(params, "SoldierRecoverImmediateHandler", {"queue", "hospital"})) return;
    GameUser* user = GameUser::getInstance();
    user->addHospitalQueue(mapAt(params, "queue"));
    if (!valuemap_contains_key(params, "hospital")) return;
    user->addHospitalData(mapAt(params, "hospital"));
    post(UI_RECOVER_QUEUES_UPDATED);
    post(UI_HOSPITAL_DATA_UPDATED);
    queueEvents(UI_RECOVER_IMMEDIATE_OK, engine::Value(params));
}

// The failure notices come from the base alone.
void SoldierRecoverImmediateHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}
