#pragma once
// A new building of a type on a lot: the city has the first level's resources.
// A local object of its caller; GL thread.

#include "Logic/Building/Validator/BuildingConstructionBaseValidator.h"

class BuildingConstructionResourceValidator : public BuildingConstructionBaseValidator {
public:
    BuildingConstructionResourceValidator() = default;
    ~BuildingConstructionResourceValidator() override = default;

    bool validate() override;
};
