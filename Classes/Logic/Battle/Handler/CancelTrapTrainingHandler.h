#pragma once
// The answer to the cancellation of a trap batch: stores the queue.
// Registered under "ectt". GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class CancelTrapTrainingHandler : public AnswerHandler<CancelTrapTrainingHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<CancelTrapTrainingHandler>;
    CancelTrapTrainingHandler() = default;
};
