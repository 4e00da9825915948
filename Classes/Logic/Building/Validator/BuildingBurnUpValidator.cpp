/*
 * Decides whether a building may be burnt up: the lookups come first, because the status is read
 * from the building they find.
 */
#include "Logic/Building/Validator/BuildingBurnUpValidator.h"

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

bool BuildingBurnUpValidator::validate() {
    const std::shared_ptr<Building> building = findBuilding();
    // findRow is called for its verdict alone; the row itself is not used.
    if (!building || !findRow(*building)) return false;
    // Any status but idle is refused, not just a running job.
    if (building->getStatus() != Building::STATUS_IDLE) return refuse("building status invalid");
    return true;
}
