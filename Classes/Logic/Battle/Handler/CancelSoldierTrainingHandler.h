#pragma once
// The answer to the cancellation of a training batch: stores the queue.
// Registered under "ecst". GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class CancelSoldierTrainingHandler : public AnswerHandler<CancelSoldierTrainingHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<CancelSoldierTrainingHandler>;
    CancelSoldierTrainingHandler() = default;
};
