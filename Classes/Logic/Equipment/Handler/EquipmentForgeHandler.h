#pragma once
// The answer to a timed forge: the forge queue and the materials, the data and
// queue notifications and the event pair "ui_equipment_forge_ok"; an answer
// without the forge queue changes nothing. A refusal posts
// "ui_equipment_forge_error".
// Registered under "eef".
// GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class EquipmentForgeHandler : public ResponseHandler {
public:
    static std::shared_ptr<EquipmentForgeHandler> getInstance();

    EquipmentForgeHandler(const EquipmentForgeHandler&) = delete;
    EquipmentForgeHandler& operator=(const EquipmentForgeHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~EquipmentForgeHandler();

private:
    EquipmentForgeHandler() = default;
};
