#pragma once
// The push "ppower": the lord's new power. The player's own lord record takes
// "power" (64-bit) and "ui_lord_info_updated" is posted; without "power" or
// before the record exists nothing changes.
// onError does nothing. GL thread.
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class PushPowerHandler : public ResponseHandler {
public:
    static std::shared_ptr<PushPowerHandler> getInstance();

    PushPowerHandler(const PushPowerHandler&) = delete;
    PushPowerHandler& operator=(const PushPowerHandler&) = delete;
    virtual ~PushPowerHandler();

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    PushPowerHandler() = default;
};
