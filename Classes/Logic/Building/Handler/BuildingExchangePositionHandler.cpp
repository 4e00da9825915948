/*
 * Rebuilds which lots are taken after buildings have swapped places, and then tells the observers.
 */
#include "Logic/Building/Handler/BuildingExchangePositionHandler.h"

#include "Config/Building/BuildingConfigManager.h"
#include "Constants/ResponseConstants.h"
#include "Constants/ValueMapUtils.h"
#include "Data/Building/Building.h"
#include "Data/Building/BuildingDataManager.h"
#include "Logic/Building/BuildingConstants.h"
#include "Logic/Building/Handler/BuildingAnswer.h"

using namespace building_answer;

void BuildingExchangePositionHandler::onSuccess(const engine::ValueMap& params) {
    // Checked before anything is touched: without the list the reset below would free the lots
    // with no building to mark them again.
    if (!valuemap_contains_key(params, "update_buildings")) return;
    // The reset has to come before addBuildings; afterwards it would wipe the marks the listed
    // buildings had just made.
    if (BuildingConfigManager* tables = BuildingConfigManager::getInstance()) tables->resetBuildingPositions();
    static const engine::ValueVector none;
    if (BuildingDataManager* store = BuildingDataManager::getInstance()) {
        store->addBuildings(try_get_value_vector(params, "update_buildings", none));
    }
    post(BUILDING_UPDATED);
    post(BUILDING_UI_EXCHANGE_POSITION_OK);
}

void BuildingExchangePositionHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}
