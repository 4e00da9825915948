#pragma once
// The answer to a change of the pin code's expiry ("espet"): reports the verdict;
// an answer without "status" is accepted.
// One instance, registered by the account manager; runs on the GL thread.

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class SetPinCodeExpireHandler : public AnswerHandler<SetPinCodeExpireHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<SetPinCodeExpireHandler>;
    SetPinCodeExpireHandler() = default;
};
