#pragma once
// The answer to a material combination: the materials,
// "ui_equipment_material_composed_ok" with the answer,
// "ui_equipment_data_updated" and the event pair.
// Registered under "eeqmc".
// GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class EquipmentMaterialComposeHandler : public ResponseHandler {
public:
    static std::shared_ptr<EquipmentMaterialComposeHandler> getInstance();

    EquipmentMaterialComposeHandler(const EquipmentMaterialComposeHandler&) = delete;
    EquipmentMaterialComposeHandler& operator=(const EquipmentMaterialComposeHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~EquipmentMaterialComposeHandler();

private:
    EquipmentMaterialComposeHandler() = default;
};
