#pragma once
// The answer to the cancellation of healing: stores the healing queue only.
// Registered under "ecsr". GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class CancelSoldierRecoverHandler : public AnswerHandler<CancelSoldierRecoverHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<CancelSoldierRecoverHandler>;
    CancelSoldierRecoverHandler() = default;
};
