#pragma once
// The whole check of an upgrade finished at once (no request runs it).
// A local object of its caller; GL thread.

#include "Logic/Building/Validator/BuildingValidator.h"

class BuildingUpgradeImmediateValidator : public BuildingValidator {
public:
    BuildingUpgradeImmediateValidator() = default;
    ~BuildingUpgradeImmediateValidator() override = default;

    bool validate() override;
};
