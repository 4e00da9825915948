/*
 * Checks an instant removal in order: building and row, idle status, the type's number, the
 * destroy time, a builder and last the diamonds. The first failure gives the reason.
 */
#include "Logic/Building/Validator/BuildingRemoveImmediateValidator.h"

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

bool BuildingRemoveImmediateValidator::validate() {
    const std::shared_ptr<Building> building = findBuilding();
    if (!building) return false;
    const std::shared_ptr<BuildingConfig> row = findRow(*building);
    if (!row) return false;
    if (building->getStatus() != Building::STATUS_IDLE) return refuse("W100001");
    // This is the number from the row, not a count of standing buildings: 1 is refused, 2 goes on.
    if (row->getNum() <= 1) return refuse("building num invalid");
    // Has to pass before the time is used below for the builder and the price.
    if (row->getDestroyTime() <= 0) return refuse("building config invalid");
    if (!hasIdleBuilder(row->getDestroyTime())) return refuse("W100000");
    // The price comes from the destroy time alone; no resources enter it.
    if (!hasDiamonds(ItemConfig::diamondsForSpeedUp(row->getDestroyTime()), "W100005")) return false;
    engine::Log::info("remove immediate validator ok");
    return true;
}
