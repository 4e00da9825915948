/*
 * Follows the queue id to its queue and on to the building, then asks that the building still has
 * a job to finish. The queue id must be set before validate(), as it is the single input; the
 * building id is derived from it.
 */
#include "Logic/Building/Validator/BuildingFreeValidator.h"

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

int BuildingFreeValidator::getQueueId() const { return queueId_; }
void BuildingFreeValidator::setQueueId(int queueId) { queueId_ = queueId; }

bool BuildingFreeValidator::validate() {
    BuildingDataManager* store = BuildingDataManager::getInstance();
    const std::shared_ptr<BuildingQueue> queue = store != nullptr ? store->getBuildingQueue(queueId_) : nullptr;
    // A missing store, an unknown id and a queue that cannot be finished free all end here, before
    // the building is looked up.
    if (!queue || !queue->canFree()) return refuse("BuildingFreeValidator: building queue invalid");
    // Overwrites the building id set earlier, so that the lookup below finds the queue's own
    // building.
    setBuildingId(queue->getBuildingId());
    const std::shared_ptr<Building> building = findBuilding();
    // The row only has to exist; its values are not read.
    if (!building || !findRow(*building)) return false;
    if (!isBusyStatus(building->getStatus())) return refuse("BuildingFreeValidator: building status invalid");
    engine::Log::info("building free validation ok");
    return true;
}
