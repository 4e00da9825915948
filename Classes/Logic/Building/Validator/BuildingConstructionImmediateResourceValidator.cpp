/*
 * Prices an instant build from the first level row and tests the city's diamonds against that
 * price.
 */
#include "Logic/Building/Validator/BuildingConstructionImmediateResourceValidator.h"

#include <memory>

#include "Config/Building/BuildingConfig.h"
#include "Config/Item/ItemConfig.h"

double BuildingConstructionImmediateResourceValidator::getDiamond() const { return diamond_; }

bool BuildingConstructionImmediateResourceValidator::validate() {
    const std::shared_ptr<BuildingConfig> row = findFirstRowOnLot();
    if (!row) return false;
    // Kept before the test, so getDiamond() also tells the price when diamonds fall short; a
    // failed row lookup leaves the earlier value.
    diamond_ = ItemConfig::diamondsForResourceAndTime(*row);
    return hasDiamonds(diamond_, "W203005");
}
