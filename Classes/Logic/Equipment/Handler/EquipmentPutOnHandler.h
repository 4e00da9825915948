#pragma once
// The answer to a piece put on: the hero's equipment slots,
// "ui_hero_info_updated" and the event pair "ui_equipment_put_on_ok"; an
// answer without the slots changes nothing. A refusal posts
// "ui_hero_info_error".
// Registered under "eep".
// GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class EquipmentPutOnHandler : public ResponseHandler {
public:
    static std::shared_ptr<EquipmentPutOnHandler> getInstance();

    EquipmentPutOnHandler(const EquipmentPutOnHandler&) = delete;
    EquipmentPutOnHandler& operator=(const EquipmentPutOnHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~EquipmentPutOnHandler();

private:
    EquipmentPutOnHandler() = default;
};
