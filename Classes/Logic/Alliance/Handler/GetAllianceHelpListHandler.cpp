/*
 * Feeds the help list answer to the shared help page step.
 */
#include "Logic/Alliance/Handler/GetAllianceHelpListHandler.h"

#include "Logic/Alliance/Handler/AllianceHandlerSteps.h"
#include "Logic/Building/Handler/BuildingAnswer.h"
#include "Logic/Notices.h"

void GetAllianceHelpListHandler::onSuccess(const engine::ValueMap& params) {
    // The step posts the ok notice itself; posting it here as well would send it twice.
    alliance_steps::applyHelpPage(params);
}

void GetAllianceHelpListHandler::onError(int /*status*/, const engine::ValueMap& params) {
    building_answer::post(notice::kUiGetAllianceHelpListError, params);
}
