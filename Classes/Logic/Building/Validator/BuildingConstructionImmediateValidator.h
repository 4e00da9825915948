#pragma once
// The whole check of a new building finished at once (no request runs it).
// A local object of its caller; GL thread.

#include "Logic/Building/Validator/BuildingConstructionBaseValidator.h"

class BuildingConstructionImmediateValidator : public BuildingConstructionBaseValidator {
public:
    BuildingConstructionImmediateValidator() = default;
    ~BuildingConstructionImmediateValidator() override = default;

    bool validate() override;
};
