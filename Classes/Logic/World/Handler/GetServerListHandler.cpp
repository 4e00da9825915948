/*
 * Stores the received kingdoms and tells the observers.
 */
#include "Logic/World/Handler/GetServerListHandler.h"

#include "Constants/WorldConstants.h"
#include "Data/World/WorldDataManager.h"
#include "Logic/Building/Handler/BuildingAnswer.h"

void GetServerListHandler::onSuccess(const engine::ValueMap& params) {
    // Storing comes first so that observers can read the new entries; without a store the notice
    // still goes out.
    if (WorldDataManager* store = WorldDataManager::getInstance()) store->addWorldServerData(params);
    building_answer::post(UI_GET_SERVER_LIST_OK, params);
}

void GetServerListHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}
