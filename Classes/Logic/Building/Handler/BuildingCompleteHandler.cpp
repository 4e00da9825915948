/*
 * Settles the finish of a builder queue. A full answer is stored first and announced after, so
 * observers read the new state. A malformed, partial or refused one goes through restorePending
 * instead, which keeps a queue from waiting on for a finish that was not granted.
 */
#include "Logic/Building/Handler/BuildingCompleteHandler.h"

#include "Config/Building/BuildingConfigManager.h"
#include "Constants/ResponseConstants.h"
#include "Constants/ValueMapUtils.h"
#include "Data/Building/Building.h"
#include "Data/Building/BuildingDataManager.h"
#include "Logic/Building/BuildingConstants.h"
#include "Logic/Building/Handler/BuildingAnswer.h"

using namespace building_answer;

void BuildingCompleteHandler::onSuccess(const engine::ValueMap& params) {
    if (!wellFormed(params, "BuildingCompleteHandler")) {
        restorePending(params);
        return;
    }
    if (!valuemap_contains_key(params, "building") || !valuemap_contains_key(params, "queue")) {
        restorePending(params);
        return;
    }
    storeBuilding(params);
    storeQueue(params);
    post(BUILDING_UPDATED, params);
    post(UI_BUILDING_QUEUES_UPDATED);
    const engine::ValueMap& building = mapAt(params, "building");
    // Without a usable status the kind of work can't be told, so no UI event is queued; the posts
    // above have gone out already.
    if (!isBaseType(building, "status")) return;
    const int status = try_get_int_value(building, "status", 0);
    queueEvents(status == -1 ? BUILDING_UI_REMOVE_COMPLETE_OK : BUILDING_UI_COMPLETE_OK, params.at("building"));
}

void BuildingCompleteHandler::onError(int /*status*/, const engine::ValueMap& params) { restorePending(params); }

void BuildingCompleteHandler::restorePending(const engine::ValueMap& params) {
    BuildingDataManager* store = BuildingDataManager::getInstance();
    if (store == nullptr) return;
    // The key is tested first so that a missing "queueid" leads to the wide restore and the
    // default 0 is not taken for an id.
    const bool restored = isBaseType(params, "queueid")
                              ? store->restorePendingBuildingQueue(try_get_int_value(params, "queueid", 0))
                              : store->restorePendingBuildingQueues();
    // With no queue waiting for its finish nothing changed and nothing is told.
    if (restored) post(UI_BUILDING_QUEUES_UPDATED);
}
