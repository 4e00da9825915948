#pragma once
// The answer to an upgrade: stores the building and its builder queue; the sound
// is left out for a queue sped up or started from another source.
// Registered under "ebu".
// GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class BuildingUpgradeHandler : public AnswerHandler<BuildingUpgradeHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<BuildingUpgradeHandler>;
    BuildingUpgradeHandler() = default;
};
