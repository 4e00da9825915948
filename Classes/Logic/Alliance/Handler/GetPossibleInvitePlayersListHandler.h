#pragma once
// The answer to the players who may be invited ("egpipl"): with "list" the players replace the stored player
// search results and "ui_possible_invite_players_list_updated" is posted bare; without, nothing. A refusal posts
// "ui_possible_invite_players_list_error" with the answer. GL thread (the base schedules onSuccess and onError
// there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class GetPossibleInvitePlayersListHandler : public AnswerHandler<GetPossibleInvitePlayersListHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<GetPossibleInvitePlayersListHandler>;
    GetPossibleInvitePlayersListHandler() = default;
};
