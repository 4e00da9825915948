#pragma once
// The answer to a forge finish: the forge queue and the pieces, the data and
// queue notifications and the event pair "ui_equipment_forge_complete". An
// answer without the forge queue, or a refusal, changes nothing but gives
// the pending forge queue back.
// Registered under "eefc".
// GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class EquipmentForgeCompleteHandler : public AnswerHandler<EquipmentForgeCompleteHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<EquipmentForgeCompleteHandler>;
    EquipmentForgeCompleteHandler() = default;
};
