/*
 * Stores whatever building and queue a cancelled upgrade's answer brings, and announces the change
 * on the centre alone.
 */
#include "Logic/Building/Handler/CancelBuildingUpgradeHandler.h"

#include "Config/Building/BuildingConfigManager.h"
#include "Constants/ResponseConstants.h"
#include "Constants/ValueMapUtils.h"
#include "Data/Building/Building.h"
#include "Data/Building/BuildingDataManager.h"
#include "Logic/Building/BuildingConstants.h"
#include "Logic/Building/Handler/BuildingAnswer.h"

using namespace building_answer;

void CancelBuildingUpgradeHandler::onSuccess(const engine::ValueMap& params) {
    if (!wellFormed(params, "CancelBuildingUpgradeHandler")) return;
    // Neither map is required: an answer with only a queue passes, but one naming an unknown
    // building is dropped together with its queue.
    if (valuemap_contains_key(params, "building") && !namesStoredBuilding(params, "CancelBuildingUpgradeHandler")) {
        return;
    }
    // Each call skips a map that is absent, so an answer with neither stores nothing and still
    // reaches the posts.
    storeBuilding(params);
    storeQueue(params);
    post(BUILDING_UPDATED);
    post(UI_BUILDING_QUEUES_UPDATED);
    post(BUILDING_UI_CANCEL_UPGRADE_OK);
}

void CancelBuildingUpgradeHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}
