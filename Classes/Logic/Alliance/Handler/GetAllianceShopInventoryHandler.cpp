/*
 * Leaves a stock answer to the shared step alliance_steps::applyStock and turns a refusal into an
 * error notice that carries the answer.
 */
#include "Logic/Alliance/Handler/GetAllianceShopInventoryHandler.h"

#include "Logic/Alliance/Handler/AllianceHandlerSteps.h"
#include "Logic/Building/Handler/BuildingAnswer.h"
#include "Logic/Notices.h"

void GetAllianceShopInventoryHandler::onSuccess(const engine::ValueMap& params) {
    // Nothing is posted here on success; the notice comes from the shared step.
    alliance_steps::applyStock(params);
}

void GetAllianceShopInventoryHandler::onError(int /*status*/, const engine::ValueMap& params) {
    building_answer::post(notice::kUiGetAllianceShopInventoryError, params);
}
