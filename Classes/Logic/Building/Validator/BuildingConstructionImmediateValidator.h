#pragma once
// The whole check of a new building finished at once (no request runs it).

#include "Logic/Building/Validator/BuildingConstructionBaseValidator.h"

class BuildingConstructionImmediateValidator : public BuildingConstructionBaseValidator {
public:
    BuildingConstructionImmediateValidator() = default;
    ~BuildingConstructionImmediateValidator() override = default;

    bool validate() override;
};
