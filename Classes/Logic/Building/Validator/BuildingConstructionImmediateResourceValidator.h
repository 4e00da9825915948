#pragma once
// A new building of a type on a lot finished at once: the city has the diamonds
// of its first level's missing resources and time.
// A local object of its caller; GL thread.

#include "Logic/Building/Validator/BuildingConstructionBaseValidator.h"

class BuildingConstructionImmediateResourceValidator : public BuildingConstructionBaseValidator {
public:
    BuildingConstructionImmediateResourceValidator() = default;
    ~BuildingConstructionImmediateResourceValidator() override = default;

    bool validate() override;
    // The price the last validate() computed.
    virtual double getDiamond() const;

private:
    double diamond_ = 0;
};
