#pragma once
// The answer to a cancelled upgrade: stores what it carries.
// Registered under "ecbu".
// GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class CancelBuildingUpgradeHandler : public AnswerHandler<CancelBuildingUpgradeHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<CancelBuildingUpgradeHandler>;
    CancelBuildingUpgradeHandler() = default;
};
