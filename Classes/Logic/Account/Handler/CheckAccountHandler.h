#pragma once
// The answer to an account check ("echecka"): reports the verdict.
// One instance, registered by the account manager; runs on the GL thread.

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class CheckAccountHandler : public AnswerHandler<CheckAccountHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<CheckAccountHandler>;
    CheckAccountHandler() = default;
};
