#pragma once
// The answer to turning the device lock on ("edlon"): reports the verdict; a
// "status" that is a list or a map gives none.
// One instance, registered by the account manager; runs on the GL thread.

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class DeviceLockTurnOnHandler : public AnswerHandler<DeviceLockTurnOnHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<DeviceLockTurnOnHandler>;
    DeviceLockTurnOnHandler() = default;
};
