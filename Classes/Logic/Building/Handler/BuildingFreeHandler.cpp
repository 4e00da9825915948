/*
 * Stores the outcome of a free finish and announces it, telling a finished removal from other work
 * by the building's status.
 */
#include "Logic/Building/Handler/BuildingFreeHandler.h"

#include "Config/Building/BuildingConfigManager.h"
#include "Constants/ResponseConstants.h"
#include "Constants/ValueMapUtils.h"
#include "Data/Building/Building.h"
#include "Data/Building/BuildingDataManager.h"
#include "Logic/Building/BuildingConstants.h"
#include "Logic/Building/Handler/BuildingAnswer.h"

using namespace building_answer;

void BuildingFreeHandler::onSuccess(const engine::ValueMap& params) {
    if (!wellFormed(params, "BuildingFreeHandler")) return;
    if (!valuemap_contains_key(params, "building") || !valuemap_contains_key(params, "queue")) return;
    // All three checks come before the first store call, so a dropped answer leaves neither its
    // building nor its queue behind.
    if (!namesStoredBuilding(params, "BuildingFreeHandler")) return;
    storeBuilding(params);
    storeQueue(params);
    post(BUILDING_UPDATED, params);
    post(BUILDING_UI_FREE_OK, params);
    post(UI_BUILDING_QUEUES_UPDATED);
    const engine::ValueMap& building = mapAt(params, "building");
    if (!isBaseType(building, "status")) return;
    const int status = try_get_int_value(building, "status", 0);
    // A status of -1 queues the removal event, while 0 or 3, say, queues BUILDING_UI_FREE_OK_INFO,
    // a different name from the one posted above.
    queueEvents(status == -1 ? BUILDING_UI_REMOVE_COMPLETE_OK : BUILDING_UI_FREE_OK_INFO, params.at("building"));
}

void BuildingFreeHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}
