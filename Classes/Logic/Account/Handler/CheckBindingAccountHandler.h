#pragma once
// The answer to a binding check ("ecba"): reports the verdict.
// One instance, registered by the account manager; runs on the GL thread.

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class CheckBindingAccountHandler : public AnswerHandler<CheckBindingAccountHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<CheckBindingAccountHandler>;
    CheckBindingAccountHandler() = default;
};
