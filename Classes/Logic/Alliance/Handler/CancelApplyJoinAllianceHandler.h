#pragma once
// The answer to withdrawing an application ("ecaja"): the application to "alliance_id" is forgotten;
// "ui_cancel_apply_join_alliance_ok" is always posted with the answer. A refusal posts
// "ui_cancel_apply_join_alliance_error". GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class CancelApplyJoinAllianceHandler : public AnswerHandler<CancelApplyJoinAllianceHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<CancelApplyJoinAllianceHandler>;
    CancelApplyJoinAllianceHandler() = default;
};
