#pragma once
// The answer to the collection of a training batch: stores the queue and the
// troop record and ends the collection's mark; an error or a malformed
// answer takes the mark back.
// Registered under "estc". GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class SoldierTrainingCompleteHandler : public AnswerHandler<SoldierTrainingCompleteHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<SoldierTrainingCompleteHandler>;
    SoldierTrainingCompleteHandler() = default;
};
