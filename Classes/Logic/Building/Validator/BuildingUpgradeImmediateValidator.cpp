/*
 * Decides whether a building can be upgraded at once for diamonds. The tests run from the building
 * and its level row, through its state, the idle builder and the pre-buildings, to the price, and
 * the first failure ends the check. The diamonds are compared last because the price is worked out
 * from the next level's row.
 */
#include "Logic/Building/Validator/BuildingUpgradeImmediateValidator.h"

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

bool BuildingUpgradeImmediateValidator::validate() {
    const std::shared_ptr<Building> building = findBuilding();
    if (!building) return false;
    const std::shared_ptr<BuildingConfig> row = findRow(*building);
    if (!row) return false;
    const int type = building->getItemId();
    const int level = building->getLevel();
    if (building->getStatus() != Building::STATUS_IDLE) return refuse("building status invalid");
    if (level == highestLevel(type)) return false;
    if (!hasIdleBuilder(durationOf(row->getActualTime()))) return refuse("building queue invalid");
    if (!BuildingConfig::isPreBuildingsValid(type, level + 1)) return refuse("preBuildings invalid");
    const std::shared_ptr<BuildingConfig> next = BuildingConfig::getBuildingConfig(type, level + 1);
    // The top-level test does not rule out a gap in the table: with levels 1, 2 and 4, a building
    // at 2 has no row 3.
    if (!next) return false;
    return hasDiamonds(ItemConfig::diamondsForResourceAndTime(*next), "W100005");
}
