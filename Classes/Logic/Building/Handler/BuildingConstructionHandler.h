#pragma once
// The answer to a construction: stores the new building and its builder queue.
// Registered under "ebnc".
// GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class BuildingConstructionHandler : public AnswerHandler<BuildingConstructionHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<BuildingConstructionHandler>;
    BuildingConstructionHandler() = default;
};
