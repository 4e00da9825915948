/*
 * Hands success to the shared march step, which stores and posts; this handler supplies only the
 * closing notice's name and the refusal.
 */
#include "Logic/Alliance/Handler/AllianceTroopsDismissHandler.h"

#include "Logic/Alliance/Handler/AllianceHandlerSteps.h"
#include "Logic/Building/Handler/BuildingAnswer.h"

void AllianceTroopsDismissHandler::onSuccess(const engine::ValueMap& params) {
    alliance_steps::applyTroopMarch(params, "ui_dismiss_alliance_troops_ok");
}

void AllianceTroopsDismissHandler::onError(int /*status*/, const engine::ValueMap& params) {
    building_answer::post("ui_dismiss_alliance_troops_error", params);
}
