#pragma once
// The answer to the invitations the player received ("egalbbi"): the answer is read as one page of the list and
// "ui_get_alliance_applicant_by_be_invitation" posted bare. A refusal posts
// "ui_get_alliance_applicant_by_be_invitation_error" with the answer. GL thread (the base schedules onSuccess
// and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class GetAllianceMyInvitationHandler : public AnswerHandler<GetAllianceMyInvitationHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<GetAllianceMyInvitationHandler>;
    GetAllianceMyInvitationHandler() = default;
};
