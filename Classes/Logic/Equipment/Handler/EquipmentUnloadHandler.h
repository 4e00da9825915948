#pragma once
// The answer to a piece taken off: the hero's equipment slots,
// "ui_hero_info_updated" and the event pair "ui_equipment_put_off_ok"; an
// answer without the slots changes nothing. A refusal posts
// "ui_hero_info_error", as a refused put-on does.
// Registered under "eeu".
// GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class EquipmentUnloadHandler : public AnswerHandler<EquipmentUnloadHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<EquipmentUnloadHandler>;
    EquipmentUnloadHandler() = default;
};
