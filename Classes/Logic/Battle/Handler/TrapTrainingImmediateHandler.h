#pragma once
// The answer to an instant trap order: stores the queue and the built
// kind's trap record and announces them.
// Registered under "etti". GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class TrapTrainingImmediateHandler : public AnswerHandler<TrapTrainingImmediateHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<TrapTrainingImmediateHandler>;
    TrapTrainingImmediateHandler() = default;
};
