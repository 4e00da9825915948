/*
 * Checks the resource side of an upgrade. Costs are read from the next level's row, while the
 * current row is only required to exist. Having no next row is refused with a text, and otherwise
 * the result is that of hasResources().
 */
#include "Logic/Building/Validator/BuildingUpgradeResourceValidator.h"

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

bool BuildingUpgradeResourceValidator::validate() {
    const std::shared_ptr<Building> building = findBuilding();
    if (!building || !findRow(*building)) return false;
    const std::shared_ptr<BuildingConfig> next = building->getNextConfig();
    if (!next) return refuse("building max level");
    return hasResources(*next);
}
