/*
 * Leaves the decision on success to applyStock: the closing notice goes out only when that step
 * accepted the answer, and so after the step's own update notice.
 */
#include "Logic/Alliance/Handler/AddAllianceShopInventoryHandler.h"

#include "Logic/Alliance/Handler/AllianceHandlerSteps.h"
#include "Logic/Building/Handler/BuildingAnswer.h"
#include "Logic/Notices.h"

void AddAllianceShopInventoryHandler::onSuccess(const engine::ValueMap& params) {
    if (alliance_steps::applyStock(params)) building_answer::post(notice::kUiAddAllianceShopInventoryOk, params);
}

void AddAllianceShopInventoryHandler::onError(int /*status*/, const engine::ValueMap& params) {
    building_answer::post(notice::kUiAddAllianceShopInventoryError, params);
}
