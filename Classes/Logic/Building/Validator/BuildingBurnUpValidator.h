#pragma once
// The burning up of a building: it is idle.

#include "Logic/Building/Validator/BuildingValidator.h"

class BuildingBurnUpValidator : public BuildingValidator {
public:
    BuildingBurnUpValidator() = default;
    ~BuildingBurnUpValidator() override = default;

    bool validate() override;
};
