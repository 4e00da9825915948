#pragma once
// The answer to a removal: stores the building and its builder queue.
// Registered under "ebr".
// GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class BuildingRemoveHandler : public AnswerHandler<BuildingRemoveHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<BuildingRemoveHandler>;
    BuildingRemoveHandler() = default;
};
