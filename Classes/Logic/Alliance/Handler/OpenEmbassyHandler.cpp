/*
 * Hands both outcomes of the embassy request to shared helpers: applyEmbassy stores and announces
 * a success under this request's notice, while a failure is only posted.
 */
#include "Logic/Alliance/Handler/OpenEmbassyHandler.h"

#include "Logic/Alliance/Handler/AllianceHandlerSteps.h"
#include "Logic/Building/Handler/BuildingAnswer.h"
#include "Logic/Notices.h"

void OpenEmbassyHandler::onSuccess(const engine::ValueMap& params) {
    alliance_steps::applyEmbassy(params, notice::kUiGetAllianceReinforceListOk);
}

void OpenEmbassyHandler::onError(int /*status*/, const engine::ValueMap& params) {
    building_answer::post(notice::kUiGetAllianceReinforceListError, params);
}
