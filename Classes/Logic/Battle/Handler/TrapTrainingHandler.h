#pragma once
// The answer to a trap order: stores the trap queue, announces it, and
// raises "ui_training_traps_inconsistent" when fewer traps were granted than
// asked for.
// Registered under "ett". GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class TrapTrainingHandler : public AnswerHandler<TrapTrainingHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<TrapTrainingHandler>;
    TrapTrainingHandler() = default;
};
