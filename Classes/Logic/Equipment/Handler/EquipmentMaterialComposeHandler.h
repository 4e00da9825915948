#pragma once
// The answer to a material combination: the materials,
// "ui_equipment_material_composed_ok" with the answer,
// "ui_equipment_data_updated" and the event pair.
// Registered under "eeqmc".
// GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class EquipmentMaterialComposeHandler : public AnswerHandler<EquipmentMaterialComposeHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<EquipmentMaterialComposeHandler>;
    EquipmentMaterialComposeHandler() = default;
};
