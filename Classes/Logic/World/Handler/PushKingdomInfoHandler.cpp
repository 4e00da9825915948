/*
 * Stores a kingdom's pushed war data before announcing it, so that a listener that reads the store
 * on the notice finds the new data.
 */
#include "Logic/World/Handler/PushKingdomInfoHandler.h"

#include "Constants/WorldConstants.h"
#include "Data/World/WorldDataManager.h"
#include "Logic/Building/Handler/BuildingAnswer.h"

void PushKingdomInfoHandler::onSuccess(const engine::ValueMap& params) {
    if (WorldDataManager* store = WorldDataManager::getInstance()) store->addKingdomWarData(params);
    building_answer::post(UI_WORLD_KINGDOM_WAR_UPDATED, params);
}

void PushKingdomInfoHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}
