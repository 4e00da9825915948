#pragma once
// The whole check of a new building finished at once (no request runs it).

#include "Logic/Building/Validator/BuildingValidator.h"

class BuildingConstructionImmediateValidator : public BuildingValidator {
public:
    BuildingConstructionImmediateValidator() = default;
    ~BuildingConstructionImmediateValidator() override = default;

    bool validate() override;
    virtual int getPos() const;
    virtual void setPos(int pos);
    virtual int getItemId() const;
    virtual void setItemId(int itemId);

private:
    int pos_ = 0;
    int itemId_ = 0;
};
