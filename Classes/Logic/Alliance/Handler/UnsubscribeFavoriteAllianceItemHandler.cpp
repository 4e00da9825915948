/*
 * Takes the same path as SubscribeFavoriteAllianceItemHandler: applyFavorites replaces the whole
 * set rather than removing one item, and the ok notice follows only when it returns true.
 */
#include "Logic/Alliance/Handler/UnsubscribeFavoriteAllianceItemHandler.h"

#include "Logic/Alliance/Handler/AllianceHandlerSteps.h"
#include "Logic/Building/Handler/BuildingAnswer.h"
#include "Logic/Notices.h"

void UnsubscribeFavoriteAllianceItemHandler::onSuccess(const engine::ValueMap& params) {
    if (alliance_steps::applyFavorites(params)) building_answer::post(notice::kUiUnsubscribeAllianceItemOk);
}

void UnsubscribeFavoriteAllianceItemHandler::onError(int /*status*/, const engine::ValueMap& params) {
    building_answer::post("ui_unsubscribe_alliance_item_error", params);
}
