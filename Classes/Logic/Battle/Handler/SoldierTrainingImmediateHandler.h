#pragma once
// The answer to an instant training order: stores the queue and the
// trained kind's troop record and announces them.
// Registered under "esti". GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class SoldierTrainingImmediateHandler : public AnswerHandler<SoldierTrainingImmediateHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<SoldierTrainingImmediateHandler>;
    SoldierTrainingImmediateHandler() = default;
};
