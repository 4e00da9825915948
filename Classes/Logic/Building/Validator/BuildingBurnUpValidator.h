#pragma once
// The burning up of a building: it is idle.
// A local object of its caller; GL thread.

#include "Logic/Building/Validator/BuildingValidator.h"

class BuildingBurnUpValidator : public BuildingValidator {
public:
    BuildingBurnUpValidator() = default;
    ~BuildingBurnUpValidator() override = default;

    bool validate() override;
};
