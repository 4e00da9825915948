#pragma once
// The player's march called back from a rally ("eatr"): with "queue" the
// march is stored from it, then "ui_march_queues_updated" (with the answer)
// and "ui_recall_alliance_troops_ok" (bare) are posted. A refusal posts
// "ui_recall_alliance_troops_error" with the answer.
// GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class AllianceTroopsRecallHandler : public AnswerHandler<AllianceTroopsRecallHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<AllianceTroopsRecallHandler>;
    AllianceTroopsRecallHandler() = default;
};
