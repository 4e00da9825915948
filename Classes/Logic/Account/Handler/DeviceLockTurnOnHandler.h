#pragma once
// The answer to turning the device lock on ("edlon"): reports the verdict; a
// "status" that is a list or a map gives none.
// One instance, registered by the account manager; runs on the GL thread.
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class DeviceLockTurnOnHandler : public ResponseHandler {
public:
    // The one instance, made on the first call.
    static std::shared_ptr<DeviceLockTurnOnHandler> getInstance();

    DeviceLockTurnOnHandler() = default;
    DeviceLockTurnOnHandler(const DeviceLockTurnOnHandler&) = delete;
    DeviceLockTurnOnHandler& operator=(const DeviceLockTurnOnHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~DeviceLockTurnOnHandler();
};
