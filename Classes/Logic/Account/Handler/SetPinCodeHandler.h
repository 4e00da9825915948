#pragma once
// The answer to a pin code change ("espc"): reports the verdict.
// One instance, registered by the account manager; runs on the GL thread.

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class SetPinCodeHandler : public AnswerHandler<SetPinCodeHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<SetPinCodeHandler>;
    SetPinCodeHandler() = default;
};
