#pragma once
// A new building of a type: the type has a description.

#include "Logic/Building/Validator/BuildingValidator.h"

class BuildingConstructionItemValidator : public BuildingValidator {
public:
    BuildingConstructionItemValidator() = default;
    ~BuildingConstructionItemValidator() override = default;

    bool validate() override;
    virtual int getPos() const;
    virtual void setPos(int pos);
    virtual int getItemId() const;
    virtual void setItemId(int itemId);

private:
    int pos_ = 0;
    int itemId_ = 0;
};
