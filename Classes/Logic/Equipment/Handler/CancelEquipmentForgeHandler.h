#pragma once
// The answer to a cancelled forge: the forge queue and the materials, each
// when present, then always "ui_equipment_forge_queue_updated" and
// "building_ui_cancel_forge_ok".
// Registered under "ecef".
// GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class CancelEquipmentForgeHandler : public AnswerHandler<CancelEquipmentForgeHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<CancelEquipmentForgeHandler>;
    CancelEquipmentForgeHandler() = default;
};
