/*
 * Takes the same path as OpenEmbassyHandler, applyEmbassy on success and a plain post on failure;
 * the notice names alone tell listeners which request was answered.
 */
#include "Logic/Alliance/Handler/RemandTroopsByEmbassyHandler.h"

#include "Logic/Alliance/Handler/AllianceHandlerSteps.h"
#include "Logic/Building/Handler/BuildingAnswer.h"
#include "Logic/Notices.h"

void RemandTroopsByEmbassyHandler::onSuccess(const engine::ValueMap& params) {
    alliance_steps::applyEmbassy(params, notice::kUiRepatriateAllianceReinforceOk);
}

void RemandTroopsByEmbassyHandler::onError(int /*status*/, const engine::ValueMap& params) {
    building_answer::post(notice::kUiRepatriateAllianceReinforceError, params);
}
