/*
 * Stores an upgrading building with its builder queue, announces both and decides whether the UI
 * event comes with a sound.
 */
#include "Logic/Building/Handler/BuildingUpgradeHandler.h"

#include "Config/Building/BuildingConfigManager.h"
#include "Constants/ResponseConstants.h"
#include "Constants/ValueMapUtils.h"
#include "Data/Building/Building.h"
#include "Data/Building/BuildingDataManager.h"
#include "Logic/Building/BuildingConstants.h"
#include "Logic/Building/Handler/BuildingAnswer.h"

using namespace building_answer;

void BuildingUpgradeHandler::onSuccess(const engine::ValueMap& params) {
    if (!wellFormed(params, "BuildingUpgradeHandler")) return;
    if (!valuemap_contains_key(params, "building") || !valuemap_contains_key(params, "queue")) return;
    if (!namesStoredBuilding(params, "BuildingUpgradeHandler")) return;
    storeBuilding(params);
    storeQueue(params);
    post(BUILDING_UPDATED, params);
    post(UI_BUILDING_QUEUES_UPDATED);
    post(BUILDING_UI_UPGRADE_OK);
    const engine::ValueMap& queue = mapAt(params, "queue");
    // A missing "source" counts as 0. So a queue with neither key has its sound, source 2 has
    // none, and a "boost_info" key silences it whatever its value.
    const bool withSound = try_get_int_value(queue, "source", 0) == 0 && !valuemap_contains_key(queue, "boost_info");
    queueEvents(BUILDING_UI_UPGRADE_OK, params.at("building"), withSound);
}

void BuildingUpgradeHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}
