#pragma once
// A new building of a type on a lot: the city has the first level's resources.

#include "Logic/Building/Validator/BuildingValidator.h"

class BuildingConstructionResourceValidator : public BuildingValidator {
public:
    BuildingConstructionResourceValidator() = default;
    ~BuildingConstructionResourceValidator() override = default;

    bool validate() override;
    virtual int getPos() const;
    virtual void setPos(int pos);
    virtual int getItemId() const;
    virtual void setItemId(int itemId);

private:
    int pos_ = 0;
    int itemId_ = 0;
};
