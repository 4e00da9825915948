#pragma once
// The answer to a gem taken out: the pieces and the gems,
// "ui_equipment_remove_gem_ok", "ui_equipment_data_updated", the event pair
// "ui_use_item_ok" when an item was spent, then the event pair
// "ui_equipment_remove_gem_ok".
// Registered under "eerg".
// GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class EquipmentRemoveGemHandler : public ResponseHandler {
public:
    static std::shared_ptr<EquipmentRemoveGemHandler> getInstance();

    EquipmentRemoveGemHandler(const EquipmentRemoveGemHandler&) = delete;
    EquipmentRemoveGemHandler& operator=(const EquipmentRemoveGemHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~EquipmentRemoveGemHandler();

private:
    EquipmentRemoveGemHandler() = default;
};
