/*
 * Turns the answer to a shop purchase into a stock update and a notice.
 */
#include "Logic/Alliance/Handler/PurchaseAllianceItemHandler.h"

#include "Logic/Alliance/Handler/AllianceHandlerSteps.h"
#include "Logic/Building/Handler/BuildingAnswer.h"
#include "Logic/Notices.h"

void PurchaseAllianceItemHandler::onSuccess(const engine::ValueMap& params) {
    // applyStock runs first, so listeners of the ok notice find the new stock; when it returns
    // false the notice is held back.
    if (alliance_steps::applyStock(params)) building_answer::post(notice::kUiPurchaseAllianceItemOk, params);
}

void PurchaseAllianceItemHandler::onError(int /*status*/, const engine::ValueMap& params) {
    building_answer::post(notice::kUiPurchaseAllianceItemError, params);
}
