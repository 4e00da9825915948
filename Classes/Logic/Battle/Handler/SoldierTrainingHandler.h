#pragma once
// The answer to a training order: stores the training queue, announces it,
// and raises "ui_training_soldier_inconsistent" when fewer soldiers were
// granted than asked for.
// Registered under "est". GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class SoldierTrainingHandler : public AnswerHandler<SoldierTrainingHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<SoldierTrainingHandler>;
    SoldierTrainingHandler() = default;
};
