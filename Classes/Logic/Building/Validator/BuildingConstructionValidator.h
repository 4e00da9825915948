#pragma once
// A new building of a type on a lot: the lot takes the type and is open and free, the
// type has its first level, the city has fewer of it than allowed, a builder is idle
// (unless turned off) and the pre-buildings stand.
// A local object of its caller; GL thread.

#include "Logic/Building/Validator/BuildingConstructionBaseValidator.h"

class BuildingConstructionValidator : public BuildingConstructionBaseValidator {
public:
    BuildingConstructionValidator() = default;
    ~BuildingConstructionValidator() override = default;

    bool validate() override;
    virtual bool isCheckIdleQueue() const;
    virtual void setCheckIdleQueue(bool checkIdleQueue);

private:
    bool checkIdleQueue_ = true;
};
