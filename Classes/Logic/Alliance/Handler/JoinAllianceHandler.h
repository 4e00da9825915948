#pragma once
// The answer to joining an alliance ("eja"): stores the alliance's record ("alliance_info") and the player's
// membership ("alliance_member_info"), each when present, and always posts "ui_join_alliance_ok" with the
// answer. A refusal posts "ui_join_alliance_error" with the answer. GL thread (the base schedules onSuccess and
// onError there).
// An answer of the wrong shape (alliance_answer::wellFormedMembership) is logged and dropped.

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class JoinAllianceHandler : public AnswerHandler<JoinAllianceHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<JoinAllianceHandler>;
    JoinAllianceHandler() = default;
};
