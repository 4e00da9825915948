#pragma once
// An upgrade of a building: a next level exists and the city has its resources.
// A local object of its caller; GL thread.

#include "Logic/Building/Validator/BuildingValidator.h"

class BuildingUpgradeResourceValidator : public BuildingValidator {
public:
    BuildingUpgradeResourceValidator() = default;
    ~BuildingUpgradeResourceValidator() override = default;

    bool validate() override;
};
