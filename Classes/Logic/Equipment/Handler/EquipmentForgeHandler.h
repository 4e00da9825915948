#pragma once
// The answer to a timed forge: the forge queue and the materials, the data and
// queue notifications and the event pair "ui_equipment_forge_ok"; an answer
// without the forge queue changes nothing. A refusal posts
// "ui_equipment_forge_error".
// Registered under "eef".
// GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class EquipmentForgeHandler : public AnswerHandler<EquipmentForgeHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<EquipmentForgeHandler>;
    EquipmentForgeHandler() = default;
};
