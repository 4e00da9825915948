#pragma once
// The answer to a gem set into a socket: the pieces and the gems,
// "ui_equipment_inlay_gem_ok", "ui_equipment_data_updated" and the event pair.
// Registered under "eeig".
// GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class EquipmentInlayGemHandler : public AnswerHandler<EquipmentInlayGemHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<EquipmentInlayGemHandler>;
    EquipmentInlayGemHandler() = default;
};
