/*
 * Marks the stored building with the answer's id as gone, then tells the observers on the centre
 * and queues the UI events.
 */
#include "Logic/Building/Handler/BuildingBurnUpHandler.h"

#include "Config/Building/BuildingConfigManager.h"
#include "Constants/ResponseConstants.h"
#include "Constants/ValueMapUtils.h"
#include "Data/Building/Building.h"
#include "Data/Building/BuildingDataManager.h"
#include "Logic/Building/BuildingConstants.h"
#include "Logic/Building/Handler/BuildingAnswer.h"

using namespace building_answer;

void BuildingBurnUpHandler::onSuccess(const engine::ValueMap& params) {
    if (!valuemap_contains_key(params, "id")) return;
    BuildingDataManager* store = BuildingDataManager::getInstance();
    const std::shared_ptr<Building> building =
        store != nullptr ? store->getBuilding(try_get_int_value(params, "id", 0)) : nullptr;
    // A missing store and an unknown id end alike: no status changes and only USER_DATA_ERROR goes
    // out.
    if (!building) {
        post(USER_DATA_ERROR);
        return;
    }
    // Set before the posts, so that an observer reading the building during them already finds it
    // gone.
    building->setStatus(Building::STATUS_GONE);
    post(BUILDING_UPDATED);
    post(UI_BUILDING_QUEUES_UPDATED);
    queueEvents(BUILDING_UI_BURN_UP_OK, engine::Value(params));
}

void BuildingBurnUpHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}
