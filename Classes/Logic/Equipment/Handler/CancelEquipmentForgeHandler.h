#pragma once
// The answer to a cancelled forge: the forge queue and the materials, each
// when present, then always "ui_equipment_forge_queue_updated" and
// "building_ui_cancel_forge_ok".
// Registered under "ecef".
// GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class CancelEquipmentForgeHandler : public ResponseHandler {
public:
    static std::shared_ptr<CancelEquipmentForgeHandler> getInstance();

    CancelEquipmentForgeHandler(const CancelEquipmentForgeHandler&) = delete;
    CancelEquipmentForgeHandler& operator=(const CancelEquipmentForgeHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~CancelEquipmentForgeHandler();

private:
    CancelEquipmentForgeHandler() = default;
};
