#pragma once
// The checks of a forge at once for diamonds, the first failing one wins: the
// recipe is in the equipment table ("equipment config invalid"), the city's
// diamonds cover the price of the gold it lacks and of the whole forge time
// for the materials placed in the slots ("W203005"), and the chosen materials
// cover the recipe ("W102008"). Neither the forge queue nor the gold on hand
// beyond the price is looked at.
// A local object of its caller; GL thread.

#include <unordered_map>
#include <vector>

#include "Logic/Validator/RequestValidator.h"

class EquipmentForgeImmediateValidator : public RequestValidator {
public:
    EquipmentForgeImmediateValidator() = default;
    ~EquipmentForgeImmediateValidator() override = default;

    bool validate() override;
    virtual int getEquipmentId() const;
    virtual void setEquipmentId(int equipmentId);
    virtual const std::unordered_map<int, int>& getMaterials() const;
    virtual void setMaterials(const std::unordered_map<int, int>& materials);
    virtual const std::vector<int>& getMaterialIds() const;
    virtual void setMaterialIds(const std::vector<int>& materialIds);
    // The price the last validate computed; 0 before any.
    virtual double getDiamond() const;

private:
    int equipmentId_ = 0;
    std::unordered_map<int, int> materials_;
    std::vector<int> materialIds_;
    double diamond_ = 0;
};
