#pragma once
// The answer to a gem combination: the gems, "ui_equipment_gem_composed_ok"
// with the answer, "ui_equipment_data_updated" and the event pair.
// Registered under "eegc".
// GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class EquipmentGemComposeHandler : public AnswerHandler<EquipmentGemComposeHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<EquipmentGemComposeHandler>;
    EquipmentGemComposeHandler() = default;
};
