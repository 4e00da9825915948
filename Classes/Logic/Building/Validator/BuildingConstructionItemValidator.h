#pragma once
// A new building of a type: the type has a description.
// A local object of its caller; GL thread.

#include "Logic/Building/Validator/BuildingConstructionBaseValidator.h"

class BuildingConstructionItemValidator : public BuildingConstructionBaseValidator {
public:
    BuildingConstructionItemValidator() = default;
    ~BuildingConstructionItemValidator() override = default;

    bool validate() override;
};
