#pragma once
// The answer to a construction finished at once: stores the building.
// Registered under "ebnci".
// GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class BuildingConstructionImmediateHandler : public AnswerHandler<BuildingConstructionImmediateHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<BuildingConstructionImmediateHandler>;
    BuildingConstructionImmediateHandler() = default;
};
