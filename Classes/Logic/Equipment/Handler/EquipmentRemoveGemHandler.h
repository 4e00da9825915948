#pragma once
// The answer to a gem taken out: the pieces and the gems,
// "ui_equipment_remove_gem_ok", "ui_equipment_data_updated", the event pair
// "ui_use_item_ok" when an item was spent, then the event pair
// "ui_equipment_remove_gem_ok".
// Registered under "eerg".
// GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class EquipmentRemoveGemHandler : public AnswerHandler<EquipmentRemoveGemHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<EquipmentRemoveGemHandler>;
    EquipmentRemoveGemHandler() = default;
};
