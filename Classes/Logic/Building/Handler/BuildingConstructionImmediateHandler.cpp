/*
 * Stores a building whose construction needs no waiting and announces it on the centre and the UI
 * queue.
 */
#include "Logic/Building/Handler/BuildingConstructionImmediateHandler.h"

#include "Config/Building/BuildingConfigManager.h"
#include "Constants/ResponseConstants.h"
#include "Constants/ValueMapUtils.h"
#include "Data/Building/Building.h"
#include "Data/Building/BuildingDataManager.h"
#include "Logic/Building/BuildingConstants.h"
#include "Logic/Building/Handler/BuildingAnswer.h"

using namespace building_answer;

void BuildingConstructionImmediateHandler::onSuccess(const engine::ValueMap& params) {
    if (!wellFormed(params, "BuildingConstructionImmediateHandler")) return;
    // Only "building" is required. A "queue" that comes along is still checked by wellFormed, but
    // it is not stored.
    if (!valuemap_contains_key(params, "building")) return;
    storeBuilding(params);
    post(BUILDING_UPDATED, params);
    // Posted although no queue is stored here, so observers of the queues are told as after an
    // ordinary construction.
    post(UI_BUILDING_QUEUES_UPDATED);
    queueEvents(BUILDING_UI_CONSTRUCTION_IMMEDIATE_OK, params.at("building"));
}

void BuildingConstructionImmediateHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}
