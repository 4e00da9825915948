#pragma once
// An upgrade of a building: the player owns the next level's pre-items.
// A local object of its caller; GL thread.

#include "Logic/Building/Validator/BuildingValidator.h"

class BuildingUpgradeItemValidator : public BuildingValidator {
public:
    BuildingUpgradeItemValidator() = default;
    ~BuildingUpgradeItemValidator() override = default;

    bool validate() override;
};
