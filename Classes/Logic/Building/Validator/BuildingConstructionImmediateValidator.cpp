/*
 * Chains the checks for a new building, its pre-buildings and the diamond price, stopping at the
 * first failure.
 */
#include "Logic/Building/Validator/BuildingConstructionImmediateValidator.h"

#include <memory>

#include "Config/Building/BuildingConfig.h"
#include "Config/Building/BuildingDesc.h"
#include "Config/Item/ItemConfig.h"
#include "base/Log.h"

bool BuildingConstructionImmediateValidator::validate() {
    std::shared_ptr<BuildingDesc> desc;
    // The true asks for an idle builder even though the build ends at once.
    const std::shared_ptr<BuildingConfig> row = findFirstRowForNew(true, desc);
    if (!row) return false;
    if (!BuildingConfig::isPreBuildingsValid(getItemId(), 1)) return refuse("prebuildings failed");
    // Tested last, so a lack of diamonds is reported only when the rest holds.
    if (!hasDiamonds(ItemConfig::diamondsForResourceAndTime(*row), "W100005")) return false;
    engine::Log::info("immediate construction validation ok");
    return true;
}
