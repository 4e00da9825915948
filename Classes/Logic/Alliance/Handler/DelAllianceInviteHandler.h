#pragma once
// The answer to withdrawing an invitation ("edai"): posts "ui_delete_alliance_invite_ok" with the answer. A
// refusal posts "ui_delete_alliance_invite_error" bare. GL thread (the base schedules onSuccess and onError
// there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class DelAllianceInviteHandler : public AnswerHandler<DelAllianceInviteHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<DelAllianceInviteHandler>;
    DelAllianceInviteHandler() = default;
};
