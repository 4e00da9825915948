#pragma once
// The answer to refusing an invitation ("erai"): posts "ui_refuse_alliance_invite" bare. A refusal posts
// "ui_refuse_alliance_invite_error" with the answer. GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class RefuseAllianceInviteHandler : public AnswerHandler<RefuseAllianceInviteHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<RefuseAllianceInviteHandler>;
    RefuseAllianceInviteHandler() = default;
};
