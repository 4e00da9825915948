#pragma once
// The answer to the finish of a builder queue: stores the building and the queue;
// the event tells a finished removal (status -1) from other work. A refusal
// gives the queue back to the player, as does an answer without "building" or
// "queue"; either tells the queues only when one was waiting for its finish.
// Registered under "ebc".
// GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class BuildingCompleteHandler : public AnswerHandler<BuildingCompleteHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<BuildingCompleteHandler>;
    BuildingCompleteHandler() = default;
    // The queue the refused finish had taken: "queueid" when the answer names
    // it, else every queue waiting for a finish.
    static void restorePending(const engine::ValueMap& params);
};
