#pragma once
// An alliance's invitation the server sends on its own ("egiba"): posts "ui_get_alliance_invitation" with the
// answer when it holds "alliance". No request waits for it: an error posts nothing here. GL thread (the base
// schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class GetInvitedByAllianceHandler : public AnswerHandler<GetInvitedByAllianceHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<GetInvitedByAllianceHandler>;
    GetInvitedByAllianceHandler() = default;
};
