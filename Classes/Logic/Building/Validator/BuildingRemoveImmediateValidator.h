#pragma once
// The whole check of a removal finished at once (no request runs it).
// A local object of its caller; GL thread.

#include "Logic/Building/Validator/BuildingValidator.h"

class BuildingRemoveImmediateValidator : public BuildingValidator {
public:
    BuildingRemoveImmediateValidator() = default;
    ~BuildingRemoveImmediateValidator() override = default;

    bool validate() override;
};
