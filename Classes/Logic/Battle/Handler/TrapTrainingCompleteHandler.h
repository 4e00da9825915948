#pragma once
// The answer to the collection of a trap batch: stores the queue and the trap
// record and ends the collection's mark; an error or a malformed answer
// takes the mark back.
// Registered under "ettc". GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class TrapTrainingCompleteHandler : public AnswerHandler<TrapTrainingCompleteHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<TrapTrainingCompleteHandler>;
    TrapTrainingCompleteHandler() = default;
};
