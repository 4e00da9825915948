#include "Logic/Building/Validator/BuildingConstructionValidator.h"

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

namespace {
BuildingConfigManager* tables() { return BuildingConfigManager::getInstance(); }

std::shared_ptr<BuildingPosition> lotOf(int pos) {
    BuildingConfigManager* manager = tables();
    return manager != nullptr ? manager->getBuildingPosition(pos) : nullptr;
}

std::shared_ptr<BuildingDesc> descOf(int type) {
    BuildingConfigManager* manager = tables();
    return manager != nullptr ? manager->getBuildingDesc(type) : nullptr;
}

// The first level row of the type.
std::shared_ptr<BuildingConfig> firstRowOf(const BuildingDesc& desc) {
    return BuildingConfig::getBuildingConfig(desc.getId(), desc.getMinLevel());
}
}  // namespace

bool BuildingConstructionValidator::isCheckIdleQueue() const { return checkIdleQueue_; }
void BuildingConstructionValidator::setCheckIdleQueue(bool checkIdleQueue) { checkIdleQueue_ = checkIdleQueue; }
int BuildingConstructionValidator::getPos() const { return pos_; }
void BuildingConstructionValidator::setPos(int pos) { pos_ = pos; }
int BuildingConstructionValidator::getItemId() const { return itemId_; }
void BuildingConstructionValidator::setItemId(int itemId) { itemId_ = itemId; }

bool BuildingConstructionValidator::validate() {
    const std::shared_ptr<BuildingPosition> lot = lotOf(pos_);
    // The lot's types as parsed numbers: a type is never found inside another's digits.
    if (!lot || !vector_contains(lot->getBuildings(), itemId_) || lot->getLock() == 0) {
        return refuse("building position invalid");
    }
    BuildingDataManager* store = BuildingDataManager::getInstance();
    const std::shared_ptr<Building> standing = store != nullptr ? store->getBuilding(lot->getBuildingId()) : nullptr;
    if (standing && standing->getStatus() != Building::STATUS_GONE) return refuse("building status invalid");
    const std::shared_ptr<BuildingDesc> desc = descOf(itemId_);
    if (!desc) return refuse("building desc invalid");
    const std::shared_ptr<BuildingConfig> row = firstRowOf(*desc);
    if (!row) return refuse("building config invalid");
    const int count = store != nullptr ? store->getBuildingCountByType(itemId_) : 0;
    if (count >= row->getNum()) return refuse("building reach max");
    if (checkIdleQueue_ && !hasIdleBuilder(durationOf(row->getActualTime()))) return refuse("building queue invalid");
    if (!BuildingConfig::isPreBuildingsValid(itemId_, desc->getMinLevel())) return refuse("prebuildings invalid");
    return true;
}
