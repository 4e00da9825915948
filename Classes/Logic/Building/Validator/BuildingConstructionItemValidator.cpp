/*
 * Looks at the item id alone; findDesc gives the reason on failure.
 */
#include "Logic/Building/Validator/BuildingConstructionItemValidator.h"

#include "Config/Building/BuildingDesc.h"

bool BuildingConstructionItemValidator::validate() { return findDesc() != nullptr; }
