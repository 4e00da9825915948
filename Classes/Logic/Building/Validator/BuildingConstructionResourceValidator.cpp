/*
 * Tests the city's resources against the first level row; an occupied lot, the building count and
 * builders are not looked at.
 */
#include "Logic/Building/Validator/BuildingConstructionResourceValidator.h"

#include <memory>

#include "Config/Building/BuildingConfig.h"
#include "base/Log.h"

bool BuildingConstructionResourceValidator::validate() {
    const std::shared_ptr<BuildingConfig> row = findFirstRowOnLot();
    if (!row) return false;
    if (!hasResources(*row)) return false;
    engine::Log::info("construction validation ok");
    return true;
}
