/*
 * Runs the full chain for a new building and then the pre-buildings; resources are not part of it.
 */
#include "Logic/Building/Validator/BuildingConstructionValidator.h"

#include <memory>

#include "Config/Building/BuildingConfig.h"
#include "Config/Building/BuildingDesc.h"

bool BuildingConstructionValidator::isCheckIdleQueue() const { return checkIdleQueue_; }
void BuildingConstructionValidator::setCheckIdleQueue(bool checkIdleQueue) { checkIdleQueue_ = checkIdleQueue; }

bool BuildingConstructionValidator::validate() {
    std::shared_ptr<BuildingDesc> desc;
    if (!findFirstRowForNew(checkIdleQueue_, desc)) return false;
    // A returned row means desc was filled, so it can be dereferenced here.
    if (!BuildingConfig::isPreBuildingsValid(getItemId(), desc->getMinLevel())) return refuse("prebuildings invalid");
    return true;
}
