#pragma once
// An upgrade finished at once: the city has the diamonds of the next level's
// missing resources, items and time.
// A local object of its caller; GL thread.

#include "Logic/Building/Validator/BuildingValidator.h"

class BuildingUpgradeImmediateResourceValidator : public BuildingValidator {
public:
    BuildingUpgradeImmediateResourceValidator() = default;
    ~BuildingUpgradeImmediateResourceValidator() override = default;

    bool validate() override;
    // The price the last validate() computed.
    virtual double getDiamond() const;

private:
    double diamond_ = 0;
};
