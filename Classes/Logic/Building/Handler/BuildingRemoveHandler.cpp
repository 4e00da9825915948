/*
 * Stores a building under removal with its builder queue and announces that the removal was
 * accepted.
 */
#include "Logic/Building/Handler/BuildingRemoveHandler.h"

#include "Config/Building/BuildingConfigManager.h"
#include "Constants/ResponseConstants.h"
#include "Constants/ValueMapUtils.h"
#include "Data/Building/Building.h"
#include "Data/Building/BuildingDataManager.h"
#include "Logic/Building/BuildingConstants.h"
#include "Logic/Building/Handler/BuildingAnswer.h"

using namespace building_answer;

void BuildingRemoveHandler::onSuccess(const engine::ValueMap& params) {
    if (!wellFormed(params, "BuildingRemoveHandler")) return;
    if (!valuemap_contains_key(params, "building") || !valuemap_contains_key(params, "queue")) return;
    // Keeps a removal answer from adding a building to the city.
    if (!namesStoredBuilding(params, "BuildingRemoveHandler")) return;
    storeBuilding(params);
    storeQueue(params);
    post(BUILDING_UPDATED);
    post(UI_BUILDING_QUEUES_UPDATED);
    // Stands for the accepted removal only; its end is told by the complete and free handlers,
    // with BUILDING_UI_REMOVE_COMPLETE_OK for status -1.
    queueEvents(BUILDING_UI_REMOVE_OK, params.at("building"));
}

void BuildingRemoveHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}
