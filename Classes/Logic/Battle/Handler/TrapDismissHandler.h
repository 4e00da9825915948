#pragma once
// The answer to the dismissal of traps: stores the kind's trap record.
// Registered under "etd". GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class TrapDismissHandler : public AnswerHandler<TrapDismissHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<TrapDismissHandler>;
    TrapDismissHandler() = default;
};
