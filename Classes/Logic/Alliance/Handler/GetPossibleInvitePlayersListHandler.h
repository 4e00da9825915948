#pragma once
// The answer to the players who may be invited ("egpipl"): with "list" the players replace the stored player
// search results and "ui_possible_invite_players_list_updated" is posted bare; without, nothing. A refusal posts
// "ui_possible_invite_players_list_error" with the answer. GL thread (the base schedules onSuccess and onError
// there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class GetPossibleInvitePlayersListHandler : public ResponseHandler {
public:
    // The one instance, made on the first call.
    static std::shared_ptr<GetPossibleInvitePlayersListHandler> getInstance();

    GetPossibleInvitePlayersListHandler(const GetPossibleInvitePlayersListHandler&) = delete;
    GetPossibleInvitePlayersListHandler& operator=(const GetPossibleInvitePlayersListHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~GetPossibleInvitePlayersListHandler();

private:
    GetPossibleInvitePlayersListHandler() = default;
};
