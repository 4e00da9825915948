/*
 * Checks a timed removal from the building and its level row, with no price and no look at the
 * type's number. The order decides which reason is given when several tests would fail.
 */
#include "Logic/Building/Validator/BuildingRemoveValidator.h"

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

bool BuildingRemoveValidator::validate() {
    const std::shared_ptr<Building> building = findBuilding();
    if (!building) return false;
    const std::shared_ptr<BuildingConfig> row = findRow(*building);
    if (!row) return false;
    if (building->getStatus() != Building::STATUS_IDLE) return refuse("W100001");
    // A destroy time of 0 or less marks a level that cannot be removed.
    if (row->getDestroyTime() <= 0) return refuse("building config invalid");
    // The builder is asked for with the length of this job, so the time must be known to be
    // positive first.
    if (!hasIdleBuilder(row->getDestroyTime())) return refuse("W100000");
    engine::Log::info("building remove validation ok");
    return true;
}
