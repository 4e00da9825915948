#pragma once
// The checks of a timed forge, the first failing one wins: the recipe is in
// the equipment table ("equipment config invalid"), the forge queue is there
// and idle ("equipment forge queue invalid"), the city's gold covers the
// recipe ("W100005") and the chosen materials cover every need of the recipe
// ("W102008").
// A local object of its caller; GL thread.

#include <unordered_map>
#include <vector>

#include "Logic/Validator/RequestValidator.h"

class EquipmentConfig;

class EquipmentForgeValidator : public RequestValidator {
public:
    EquipmentForgeValidator() = default;
    ~EquipmentForgeValidator() override = default;

    bool validate() override;
    virtual int getEquipmentId() const;
    virtual void setEquipmentId(int equipmentId);
    virtual const std::unordered_map<int, int>& getMaterials() const;
    virtual void setMaterials(const std::unordered_map<int, int>& materials);

    // Whether the chosen materials (material id -> count) cover the recipe:
    // for every need, the counts of the chosen materials of its type added up
    // reach its count. A chosen material without a table row counts for
    // nothing; one material may count towards every need of its type.
    static bool materialsCover(const EquipmentConfig& recipe, const std::unordered_map<int, int>& materials);

private:
    int equipmentId_ = 0;
    std::unordered_map<int, int> materials_;
};
