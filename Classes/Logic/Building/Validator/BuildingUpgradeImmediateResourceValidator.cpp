/*
 * Prices an instant upgrade from the row of the next level and tests the city's diamonds against
 * it. The building's status and builders are not looked at.
 */
#include "Logic/Building/Validator/BuildingUpgradeImmediateResourceValidator.h"

#include <memory>

#include "Config/Building/BuildingConfig.h"
#include "Config/Building/BuildingConfigManager.h"
#include "Config/Building/BuildingDesc.h"
#include "Config/Building/BuildingPosition.h"
#include "Config/Item/ItemConfig.h"
#include "Constants/ValueMapUtils.h"
#include "Data/Building/Building.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/Queue/BuildingQueue.h"
#include "base/Log.h"

double BuildingUpgradeImmediateResourceValidator::getDiamond() const { return diamond_; }

bool BuildingUpgradeImmediateResourceValidator::validate() {
    const std::shared_ptr<Building> building = findBuilding();
    // The current row must exist too, though the price does not use it.
    if (!building || !findRow(*building)) return false;
    const std::shared_ptr<BuildingConfig> next = building->getNextConfig();
    // No next row means the building is at its top level.
    if (!next) return refuse("building max level");
    // Set before the test, so the price can be read after a refusal for diamonds; earlier failures
    // leave the old value.
    diamond_ = ItemConfig::diamondsForResourceAndTime(*next);
    return hasDiamonds(diamond_, "W203005");
}
