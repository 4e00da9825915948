#pragma once
// The full list of the player's trap records: replaces them all.
// Registered under "egwai". GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class GetTrapHandler : public AnswerHandler<GetTrapHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<GetTrapHandler>;
    GetTrapHandler() = default;
};
