#pragma once
// The answer to a forge at once: the forge queue, the pieces and the
// materials, the data and queue notifications and the event pair
// "ui_equipment_forge_immediate_ok". An answer without the forge queue is
// malformed: logged as an assertion and dropped whole. A refusal posts
// "ui_equipment_forge_immediate_error".
// Registered under "eefi".
// GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class EquipmentForgeImmediateHandler : public ResponseHandler {
public:
    static std::shared_ptr<EquipmentForgeImmediateHandler> getInstance();

    EquipmentForgeImmediateHandler(const EquipmentForgeImmediateHandler&) = delete;
    EquipmentForgeImmediateHandler& operator=(const EquipmentForgeImmediateHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~EquipmentForgeImmediateHandler();

private:
    EquipmentForgeImmediateHandler() = default;
};
