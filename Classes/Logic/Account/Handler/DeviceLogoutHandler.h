#pragma once
// The answer to a device logout ("edl"): reports the verdict (accepted without
// a "status"); the ok notice carries no object.
// One instance, registered by the account manager; runs on the GL thread.

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class DeviceLogoutHandler : public AnswerHandler<DeviceLogoutHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<DeviceLogoutHandler>;
    DeviceLogoutHandler() = default;
};
