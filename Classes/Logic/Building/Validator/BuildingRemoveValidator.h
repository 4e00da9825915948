#pragma once
// The removal of a building: it is idle, its level can be removed and a builder is idle.
// A local object of its caller; GL thread.

#include "Logic/Building/Validator/BuildingValidator.h"

class BuildingRemoveValidator : public BuildingValidator {
public:
    BuildingRemoveValidator() = default;
    ~BuildingRemoveValidator() override = default;

    bool validate() override;
};
