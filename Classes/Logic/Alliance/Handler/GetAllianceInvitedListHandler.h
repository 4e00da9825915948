#pragma once
// The answer to the players the alliance invited ("egail"): the answer is read as one page of the list and
// "ui_get_alliance_invited_list_ok" posted bare. A refusal posts "ui_get_alliance_invited_list_error" with the
// answer. GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class GetAllianceInvitedListHandler : public AnswerHandler<GetAllianceInvitedListHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<GetAllianceInvitedListHandler>;
    GetAllianceInvitedListHandler() = default;
};
