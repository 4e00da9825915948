#pragma once
// The answer to the free finish of a builder queue: stores the building and the queue.
// Registered under "ebf".
// GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class BuildingFreeHandler : public AnswerHandler<BuildingFreeHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<BuildingFreeHandler>;
    BuildingFreeHandler() = default;
};
