#pragma once
// The answer to a device logout ("edl"): reports the verdict (accepted without
// a "status"); the ok notice carries no object.
// One instance, registered by the account manager; runs on the GL thread.
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class DeviceLogoutHandler : public ResponseHandler {
public:
    // The one instance, made on the first call.
    static std::shared_ptr<DeviceLogoutHandler> getInstance();

    DeviceLogoutHandler() = default;
    DeviceLogoutHandler(const DeviceLogoutHandler&) = delete;
    DeviceLogoutHandler& operator=(const DeviceLogoutHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~DeviceLogoutHandler();
};
