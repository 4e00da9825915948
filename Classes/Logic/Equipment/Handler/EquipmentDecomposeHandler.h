#pragma once
// The answer to a broken-up piece: the pieces and the materials,
// "ui_equipment_data_updated", then "ui_equipment_decomposed_ok" with the
// answer; no event pair.
// Registered under "eed".
// GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class EquipmentDecomposeHandler : public ResponseHandler {
public:
    static std::shared_ptr<EquipmentDecomposeHandler> getInstance();

    EquipmentDecomposeHandler(const EquipmentDecomposeHandler&) = delete;
    EquipmentDecomposeHandler& operator=(const EquipmentDecomposeHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~EquipmentDecomposeHandler();

private:
    EquipmentDecomposeHandler() = default;
};
