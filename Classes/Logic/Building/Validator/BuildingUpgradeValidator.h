#pragma once
// An upgrade of a building: it is idle and below the top level, a builder is idle
// (unless turned off) and the next level's pre-buildings stand.
// A local object of its caller; GL thread.

#include "Logic/Building/Validator/BuildingValidator.h"

class BuildingUpgradeValidator : public BuildingValidator {
public:
    BuildingUpgradeValidator() = default;
    ~BuildingUpgradeValidator() override = default;

    bool validate() override;
    // The building's type and level as the last validate() read them.
    virtual int getItemId() const;
    virtual int getLevel() const;
    virtual bool isCheckIdleQueue() const;
    virtual void setCheckIdleQueue(bool checkIdleQueue);

private:
    int itemId_ = 0;
    int level_ = 0;
    bool checkIdleQueue_ = true;
};
