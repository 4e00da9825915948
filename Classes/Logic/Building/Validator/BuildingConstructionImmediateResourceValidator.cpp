#include "Logic/Building/Validator/BuildingConstructionImmediateResourceValidator.h"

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

int BuildingConstructionImmediateResourceValidator::getPos() const { return pos_; }
void BuildingConstructionImmediateResourceValidator::setPos(int pos) { pos_ = pos; }
int BuildingConstructionImmediateResourceValidator::getItemId() const { return itemId_; }
void BuildingConstructionImmediateResourceValidator::setItemId(int itemId) { itemId_ = itemId; }
double BuildingConstructionImmediateResourceValidator::getDiamond() const { return diamond_; }

bool BuildingConstructionImmediateResourceValidator::validate() {
    if (!lotOf(pos_)) return refuse("building position invalid");
    const std::shared_ptr<BuildingDesc> desc = descOf(itemId_);
    if (!desc) return refuse("building desc invalid");
    const std::shared_ptr<BuildingConfig> row = firstRowOf(*desc);
    if (!row) return refuse("building config invalid");
    diamond_ = ItemConfig::diamondsForResourceAndTime(*row);
    return hasDiamonds(diamond_, "W203005");
}
