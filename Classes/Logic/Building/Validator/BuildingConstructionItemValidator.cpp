#include "Logic/Building/Validator/BuildingConstructionItemValidator.h"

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
std::shared_ptr<BuildingDesc> descOf(int type) {
    BuildingConfigManager* manager = BuildingConfigManager::getInstance();
    return manager != nullptr ? manager->getBuildingDesc(type) : nullptr;
}
}  // namespace

int BuildingConstructionItemValidator::getPos() const { return pos_; }
void BuildingConstructionItemValidator::setPos(int pos) { pos_ = pos; }
int BuildingConstructionItemValidator::getItemId() const { return itemId_; }
void BuildingConstructionItemValidator::setItemId(int itemId) { itemId_ = itemId; }

bool BuildingConstructionItemValidator::validate() {
    if (!descOf(itemId_)) return refuse("building desc invalid");
    return true;
}
