/*
 * Stores a building whose upgrade is already done and announces it; no builder queue is needed or
 * stored.
 */
#include "Logic/Building/Handler/BuildingUpgradeImmediateHandler.h"

#include "Config/Building/BuildingConfigManager.h"
#include "Constants/ResponseConstants.h"
#include "Constants/ValueMapUtils.h"
#include "Data/Building/Building.h"
#include "Data/Building/BuildingDataManager.h"
#include "Logic/Building/BuildingConstants.h"
#include "Logic/Building/Handler/BuildingAnswer.h"

using namespace building_answer;

void BuildingUpgradeImmediateHandler::onSuccess(const engine::ValueMap& params) {
    if (!wellFormed(params, "BuildingUpgradeImmediateHandler")) return;
    if (!valuemap_contains_key(params, "building")) return;
    // Runs before storeBuilding, since afterwards the building would be in the store and the check
    // could no longer tell a stranger.
    if (!namesStoredBuilding(params, "BuildingUpgradeImmediateHandler")) return;
    storeBuilding(params);
    post(BUILDING_UPDATED, params);
    post(UI_BUILDING_QUEUES_UPDATED);
    post(BUILDING_UI_UPGRADE_IMMEDIATE_OK);
    // Takes the default withSound, so unlike the ordinary upgrade this one queues its sound every
    // time.
    queueEvents(BUILDING_UI_UPGRADE_IMMEDIATE_OK, params.at("building"));
}

void BuildingUpgradeImmediateHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}
