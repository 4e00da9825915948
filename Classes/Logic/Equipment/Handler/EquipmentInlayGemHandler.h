#pragma once
// The answer to a gem set into a socket: the pieces and the gems,
// "ui_equipment_inlay_gem_ok", "ui_equipment_data_updated" and the event pair.
// Registered under "eeig".
// GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class EquipmentInlayGemHandler : public ResponseHandler {
public:
    static std::shared_ptr<EquipmentInlayGemHandler> getInstance();

    EquipmentInlayGemHandler(const EquipmentInlayGemHandler&) = delete;
    EquipmentInlayGemHandler& operator=(const EquipmentInlayGemHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~EquipmentInlayGemHandler();

private:
    EquipmentInlayGemHandler() = default;
};
