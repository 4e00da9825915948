#pragma once
// The answer to inviting a player ("eiam"): posts "ui_invite_alliance_member_ok" with the answer. A refusal
// posts "ui_invite_alliance_member_error" with the answer. GL thread (the base schedules onSuccess and onError
// there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class InviteAllianceMemberHandler : public ResponseHandler {
public:
    // The one instance, made on the first call.
    static std::shared_ptr<InviteAllianceMemberHandler> getInstance();

    InviteAllianceMemberHandler(const InviteAllianceMemberHandler&) = delete;
    InviteAllianceMemberHandler& operator=(const InviteAllianceMemberHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~InviteAllianceMemberHandler();

private:
    InviteAllianceMemberHandler() = default;
};
