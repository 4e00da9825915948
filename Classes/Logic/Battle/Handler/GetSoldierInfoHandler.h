#pragma once
// The full list of the player's troop records: replaces them all.
// Registered under "egsi" and "etas" (one instance). GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class GetSoldierInfoHandler : public AnswerHandler<GetSoldierInfoHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<GetSoldierInfoHandler>;
    GetSoldierInfoHandler() = default;
};
