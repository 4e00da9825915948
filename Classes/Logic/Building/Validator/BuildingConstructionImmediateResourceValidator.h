#pragma once
// A new building of a type on a lot finished at once: the city has the diamonds
// of its first level's missing resources and time.

#include "Logic/Building/Validator/BuildingValidator.h"

class BuildingConstructionImmediateResourceValidator : public BuildingValidator {
public:
    BuildingConstructionImmediateResourceValidator() = default;
    ~BuildingConstructionImmediateResourceValidator() override = default;

    bool validate() override;
    virtual int getPos() const;
    virtual void setPos(int pos);
    virtual int getItemId() const;
    virtual void setItemId(int itemId);
    // The price the last validate() computed.
    virtual double getDiamond() const;

private:
    int pos_ = 0;
    int itemId_ = 0;
    double diamond_ = 0;
};
