#pragma once
// The answer to a forge finish: the forge queue and the pieces, the data and
// queue notifications and the event pair "ui_equipment_forge_complete". An
// answer without the forge queue, or a refusal, changes nothing but gives
// the pending forge queue back.
// Registered under "eefc".
// GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class EquipmentForgeCompleteHandler : public ResponseHandler {
public:
    static std::shared_ptr<EquipmentForgeCompleteHandler> getInstance();

    EquipmentForgeCompleteHandler(const EquipmentForgeCompleteHandler&) = delete;
    EquipmentForgeCompleteHandler& operator=(const EquipmentForgeCompleteHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~EquipmentForgeCompleteHandler();

private:
    EquipmentForgeCompleteHandler() = default;
};
