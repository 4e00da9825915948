#pragma once
// The answer to an upgrade finished at once: stores the building.
// Registered under "ebui".
// GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class BuildingUpgradeImmediateHandler : public AnswerHandler<BuildingUpgradeImmediateHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<BuildingUpgradeImmediateHandler>;
    BuildingUpgradeImmediateHandler() = default;
};
