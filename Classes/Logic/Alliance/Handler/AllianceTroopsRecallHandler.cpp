/*
 * Hands the answer to a troop recall to shared helpers and keeps no state of its own.
 */
#include "Logic/Alliance/Handler/AllianceTroopsRecallHandler.h"

#include "Logic/Alliance/Handler/AllianceHandlerSteps.h"
#include "Logic/Building/Handler/BuildingAnswer.h"

void AllianceTroopsRecallHandler::onSuccess(const engine::ValueMap& params) {
    // The ok notice is only named here; the shared step posts it.
    alliance_steps::applyTroopMarch(params, "ui_recall_alliance_troops_ok");
}

void AllianceTroopsRecallHandler::onError(int /*status*/, const engine::ValueMap& params) {
    building_answer::post("ui_recall_alliance_troops_error", params);
}
