#pragma once
// The answer to a binding request ("eba"): reports the verdict and, for a
// Facebook binding, keeps the bound Facebook id on the device.
// One instance, registered by the account manager; runs on the GL thread.

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class BindingAccountHandler : public AnswerHandler<BindingAccountHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<BindingAccountHandler>;
    BindingAccountHandler() = default;
};
