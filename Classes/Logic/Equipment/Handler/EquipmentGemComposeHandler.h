#pragma once
// The answer to a gem combination: the gems, "ui_equipment_gem_composed_ok"
// with the answer, "ui_equipment_data_updated" and the event pair.
// Registered under "eegc".
// GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class EquipmentGemComposeHandler : public ResponseHandler {
public:
    static std::shared_ptr<EquipmentGemComposeHandler> getInstance();

    EquipmentGemComposeHandler(const EquipmentGemComposeHandler&) = delete;
    EquipmentGemComposeHandler& operator=(const EquipmentGemComposeHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~EquipmentGemComposeHandler();

private:
    EquipmentGemComposeHandler() = default;
};
