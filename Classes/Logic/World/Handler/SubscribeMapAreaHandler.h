#pragma once
// The answer to "sma": nothing beyond the base's own handling (the server's
// clock, the notices of an error status). Registered under "esma".
// GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class SubscribeMapAreaHandler : public AnswerHandler<SubscribeMapAreaHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<SubscribeMapAreaHandler>;
    SubscribeMapAreaHandler() = default;
};
