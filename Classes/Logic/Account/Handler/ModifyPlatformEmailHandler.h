#pragma once
// The answer to a change of the platform e-mail ("empe"): reports the verdict.
// One instance, registered by the account manager; runs on the GL thread.

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class ModifyPlatformEmailHandler : public AnswerHandler<ModifyPlatformEmailHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<ModifyPlatformEmailHandler>;
    ModifyPlatformEmailHandler() = default;
};
