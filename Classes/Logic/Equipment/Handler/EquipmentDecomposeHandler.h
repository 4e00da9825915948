#pragma once
// The answer to a broken-up piece: the pieces and the materials,
// "ui_equipment_data_updated", then "ui_equipment_decomposed_ok" with the
// answer; no event pair.
// Registered under "eed".
// GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class EquipmentDecomposeHandler : public AnswerHandler<EquipmentDecomposeHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<EquipmentDecomposeHandler>;
    EquipmentDecomposeHandler() = default;
};
