#pragma once
// The answer to the dismissal of soldiers: stores the kind's troop record.
// Registered under "esd". GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class SoldierDismissHandler : public AnswerHandler<SoldierDismissHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<SoldierDismissHandler>;
    SoldierDismissHandler() = default;
};
