#pragma once
// The answer to an application ("eaja"): "alliance_applicant" replaces the player's pending applications;
// "ui_apply_join_alliance_ok" is always posted with the answer. A refusal posts "ui_apply_join_alliance_error"
// with it. GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class ApplyJoinAllianceHandler : public AnswerHandler<ApplyJoinAllianceHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<ApplyJoinAllianceHandler>;
    ApplyJoinAllianceHandler() = default;
};
