#pragma once
// The answer to "rt", the recalled march's record: it is stored in the player
// state, then "ui_march_queues_updated" and "ui_march_queue_recall_updated"
// are posted, each with the answer. A refusal posts "ui_march_queues_error"
// with the answer, after which the base adds its own notices. Registered
// under "ert".
// GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class MarchRecallHandler : public AnswerHandler<MarchRecallHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<MarchRecallHandler>;
    MarchRecallHandler() = default;
};
