/*
 * Checks whether a building may start an upgrade, leaving resources and items aside. validate()
 * stops at the first failed test, and the caller can then read the type and level it worked on.
 * The builder test can be switched off before validate() for a caller that does not need an idle
 * queue.
 */
#include "Logic/Building/Validator/BuildingUpgradeValidator.h"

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

int BuildingUpgradeValidator::getItemId() const { return itemId_; }
int BuildingUpgradeValidator::getLevel() const { return level_; }
bool BuildingUpgradeValidator::isCheckIdleQueue() const { return checkIdleQueue_; }
void BuildingUpgradeValidator::setCheckIdleQueue(bool checkIdleQueue) { checkIdleQueue_ = checkIdleQueue; }

bool BuildingUpgradeValidator::validate() {
    const std::shared_ptr<Building> building = findBuilding();
    if (!building) return false;
    const std::shared_ptr<BuildingConfig> row = findRow(*building);
    if (!row) return false;
    // Stored before the remaining tests, so both getters are filled even when one of those
    // refuses. When the building or its row is missing, they keep their earlier values.
    itemId_ = building->getItemId();
    level_ = building->getLevel();
    if (building->getStatus() != Building::STATUS_IDLE) return refuse("building status invalid");
    // At the top there is nothing to offer: no text.
    if (level_ == highestLevel(itemId_)) return false;
    if (checkIdleQueue_ && !hasIdleBuilder(durationOf(row->getActualTime()))) return refuse("building queue invalid");
    if (!BuildingConfig::isPreBuildingsValid(itemId_, level_ + 1)) return refuse("preBuildings invalid");
    return true;
}
