#pragma once
// Base of the checks of a new building of a type (the item id) on a lot (the
// position), and the steps they share.
// A local object of its caller; GL thread.

#include <memory>

#include "Logic/Building/Validator/BuildingValidator.h"

class BuildingConfig;
class BuildingDesc;

class BuildingConstructionBaseValidator : public BuildingValidator {
public:
    ~BuildingConstructionBaseValidator() override = default;

    virtual int getPos() const;
    virtual void setPos(int pos);
    virtual int getItemId() const;
    virtual void setItemId(int itemId);

protected:
    BuildingConstructionBaseValidator() = default;

    // The type's description; null after "building desc invalid".
    std::shared_ptr<BuildingDesc> findDesc();
    // The lot exists and the type has its first level row; null after the failure.
    std::shared_ptr<BuildingConfig> findFirstRowOnLot();
    // The lot takes the type and is open and free, the type has its first level
    // row (put in desc) and the city has fewer of it than allowed, and, when
    // asked, a builder is idle for it; null after the failure.
    std::shared_ptr<BuildingConfig> findFirstRowForNew(bool checkIdleQueue, std::shared_ptr<BuildingDesc>& desc);

private:
    std::shared_ptr<BuildingConfig> findFirstRow(const BuildingDesc& desc);

    int pos_ = 0;
    int itemId_ = 0;
};
