#pragma once
// The answer to the players the alliance invited ("egail"): the answer is read as one page of the list and
// "ui_get_alliance_invited_list_ok" posted bare. A refusal posts "ui_get_alliance_invited_list_error" with the
// answer. GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class GetAllianceInvitedListHandler : public ResponseHandler {
public:
    // The one instance, made on the first call.
    static std::shared_ptr<GetAllianceInvitedListHandler> getInstance();

    GetAllianceInvitedListHandler(const GetAllianceInvitedListHandler&) = delete;
    GetAllianceInvitedListHandler& operator=(const GetAllianceInvitedListHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~GetAllianceInvitedListHandler();

private:
    GetAllianceInvitedListHandler() = default;
};
