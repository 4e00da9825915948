#pragma once
// The answer to a scout order, itself one march record: stored when it is the
// player's own, announced in any case.
// Registered under "es". GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class ScoutHandler : public AnswerHandler<ScoutHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<ScoutHandler>;
    ScoutHandler() = default;
};
