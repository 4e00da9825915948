#include "Logic/Building/Validator/BuildingConstructionImmediateValidator.h"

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

int BuildingConstructionImmediateValidator::getPos() const { return pos_; }
void BuildingConstructionImmediateValidator::setPos(int pos) { pos_ = pos; }
int BuildingConstructionImmediateValidator::getItemId() const { return itemId_; }
void BuildingConstructionImmediateValidator::setItemId(int itemId) { itemId_ = itemId; }

bool BuildingConstructionImmediateValidator::validate() {
    const std::shared_ptr<BuildingPosition> lot = lotOf(pos_);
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
    if (!hasIdleBuilder(durationOf(row->getActualTime()))) return refuse("building queue invalid");
    if (!BuildingConfig::isPreBuildingsValid(itemId_, 1)) return refuse("prebuildings failed");
    if (!hasDiamonds(ItemConfig::diamondsForResourceAndTime(*row), "W100005")) return false;
    engine::Log::info("immediate construction validation ok");
    return true;
}
