#pragma once
// The answer to an unbinding ("euba"): reports the verdict (accepted without a
// "status") and, when a Facebook unbinding was accepted, forgets the bound
// Facebook id.
// One instance, registered by the account manager; runs on the GL thread.

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class UnBindAccountHandler : public AnswerHandler<UnBindAccountHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<UnBindAccountHandler>;
    UnBindAccountHandler() = default;
};
