/*
 * Takes a new building and its builder queue into the store, both or neither, and then announces
 * them.
 */
#include "Logic/Building/Handler/BuildingConstructionHandler.h"

#include "Config/Building/BuildingConfigManager.h"
#include "Constants/ResponseConstants.h"
#include "Constants/ValueMapUtils.h"
#include "Data/Building/Building.h"
#include "Data/Building/BuildingDataManager.h"
#include "Logic/Building/BuildingConstants.h"
#include "Logic/Building/Handler/BuildingAnswer.h"

using namespace building_answer;

void BuildingConstructionHandler::onSuccess(const engine::ValueMap& params) {
    if (!wellFormed(params, "BuildingConstructionHandler")) return;
    if (!valuemap_contains_key(params, "building") || !valuemap_contains_key(params, "queue")) return;
    // No namesStoredBuilding check stands before this, unlike for an upgrade or a removal: a new
    // building is not in the city yet.
    storeBuilding(params);
    storeQueue(params);
    post(BUILDING_UPDATED);
    post(UI_BUILDING_QUEUES_UPDATED);
    post(BUILDING_UI_CONSTRUCTION_OK);
    // The same name as the post above, now through the UI queue and with the building as data.
    queueEvents(BUILDING_UI_CONSTRUCTION_OK, params.at("building"));
}

void BuildingConstructionHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}
