/*
 * Checks the item side of an upgrade. The building and its current row must be found first, and
 * the items are then looked up for the current level plus one, so a level 4 building is tested
 * against level 5. Status, queue and resources are not looked at here.
 */
#include "Logic/Building/Validator/BuildingUpgradeItemValidator.h"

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

bool BuildingUpgradeItemValidator::validate() {
    const std::shared_ptr<Building> building = findBuilding();
    if (!building || !findRow(*building)) return false;
    if (!ItemConfig::isPreItemsValid(building->getItemId(), building->getLevel() + 1)) {
        return refuse("preItems invalid");
    }
    return true;
}
