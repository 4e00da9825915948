#pragma once
// The answer to an instant healing order: stores the healing queue and the
// hospital and announces them.
// Registered under "esri". GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class SoldierRecoverImmediateHandler : public AnswerHandler<SoldierRecoverImmediateHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<SoldierRecoverImmediateHandler>;
    SoldierRecoverImmediateHandler() = default;
};
