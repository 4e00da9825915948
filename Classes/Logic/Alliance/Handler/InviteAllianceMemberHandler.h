#pragma once
// The answer to inviting a player ("eiam"): posts "ui_invite_alliance_member_ok" with the answer. A refusal
// posts "ui_invite_alliance_member_error" with the answer. GL thread (the base schedules onSuccess and onError
// there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class InviteAllianceMemberHandler : public AnswerHandler<InviteAllianceMemberHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<InviteAllianceMemberHandler>;
    InviteAllianceMemberHandler() = default;
};
