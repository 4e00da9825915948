#pragma once
// The answer to a piece put on: the hero's equipment slots,
// "ui_hero_info_updated" and the event pair "ui_equipment_put_on_ok"; an
// answer without the slots changes nothing. A refusal posts
// "ui_hero_info_error".
// Registered under "eep".
// GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class EquipmentPutOnHandler : public AnswerHandler<EquipmentPutOnHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<EquipmentPutOnHandler>;
    EquipmentPutOnHandler() = default;
};
