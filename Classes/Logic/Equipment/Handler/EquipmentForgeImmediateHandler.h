#pragma once
// The answer to a forge at once: the forge queue, the pieces and the
// materials, the data and queue notifications and the event pair
// "ui_equipment_forge_immediate_ok". An answer without the forge queue is
// malformed: logged as an assertion and dropped whole. A refusal posts
// "ui_equipment_forge_immediate_error".
// Registered under "eefi".
// GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class EquipmentForgeImmediateHandler : public AnswerHandler<EquipmentForgeImmediateHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<EquipmentForgeImmediateHandler>;
    EquipmentForgeImmediateHandler() = default;
};
