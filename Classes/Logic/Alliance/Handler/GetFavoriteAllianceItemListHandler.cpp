/*
 * Leaves an answer with starred items to the shared step alliance_steps::applyFavorites and turns
 * a refusal into an error notice with the answer.
 */
#include "Logic/Alliance/Handler/GetFavoriteAllianceItemListHandler.h"

#include "Logic/Alliance/Handler/AllianceHandlerSteps.h"
#include "Logic/Building/Handler/BuildingAnswer.h"
#include "Logic/Notices.h"

void GetFavoriteAllianceItemListHandler::onSuccess(const engine::ValueMap& params) {
    // The success notice comes from the shared step, not from here.
    alliance_steps::applyFavorites(params);
}

void GetFavoriteAllianceItemListHandler::onError(int /*status*/, const engine::ValueMap& params) {
    building_answer::post(notice::kUiGetFavoriteAllianceItemListError, params);
}
