/*
 * Works back from the queue id, which must be set before validate(), to the queue, its building,
 * the building's row and at last its status. The first step that fails ends the check.
 */
#include "Logic/Building/Validator/BuildingCompleteValidator.h"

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

int BuildingCompleteValidator::getQueueId() const { return queueId_; }
void BuildingCompleteValidator::setQueueId(int queueId) { queueId_ = queueId; }

bool BuildingCompleteValidator::validate() {
    BuildingDataManager* store = BuildingDataManager::getInstance();
    // A missing store gives a null queue, which is refused like an unknown id.
    const std::shared_ptr<BuildingQueue> queue = store != nullptr ? store->getBuildingQueue(queueId_) : nullptr;
    // A finish already on its way is not sent twice.
    if (!queue || queue->isPending()) return refuse("building queue invalid");
    // Must come before findBuilding, so that the queue's building is the one looked up. It
    // replaces any building id the caller had set and stays after the check.
    setBuildingId(queue->getBuildingId());
    const std::shared_ptr<Building> building = findBuilding();
    if (!building || !findRow(*building)) return false;
    // The reverse of a removal's check: here an idle building is the failure.
    if (!isBusyStatus(building->getStatus())) return refuse("BuildingCompleteValidator: building status invalid");
    return true;
}
