#pragma once
// A new building of a type: the type has a description.

#include "Logic/Building/Validator/BuildingConstructionBaseValidator.h"

class BuildingConstructionItemValidator : public BuildingConstructionBaseValidator {
public:
    BuildingConstructionItemValidator() = default;
    ~BuildingConstructionItemValidator() override = default;

    bool validate() override;
};
