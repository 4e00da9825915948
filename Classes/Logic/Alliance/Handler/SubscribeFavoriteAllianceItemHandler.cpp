/*
 * Replaces the starred shop items and confirms the change.
 */
#include "Logic/Alliance/Handler/SubscribeFavoriteAllianceItemHandler.h"

#include "Logic/Alliance/Handler/AllianceHandlerSteps.h"
#include "Logic/Building/Handler/BuildingAnswer.h"
#include "Logic/Notices.h"

void SubscribeFavoriteAllianceItemHandler::onSuccess(const engine::ValueMap& params) {
    // A false result from applyFavorites holds the ok notice back. The notice carries no object,
    // so listeners must get the set elsewhere.
    if (alliance_steps::applyFavorites(params)) building_answer::post(notice::kUiSubscribeAllianceItemOk);
}

void SubscribeFavoriteAllianceItemHandler::onError(int /*status*/, const engine::ValueMap& params) {
    building_answer::post("ui_subscribe_alliance_item_error", params);
}
