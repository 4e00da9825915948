#pragma once
// The answer to refusing an invitation ("erai"): posts "ui_refuse_alliance_invite" bare. A refusal posts
// "ui_refuse_alliance_invite_error" with the answer. GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class RefuseAllianceInviteHandler : public ResponseHandler {
public:
    // The one instance, made on the first call.
    static std::shared_ptr<RefuseAllianceInviteHandler> getInstance();

    RefuseAllianceInviteHandler(const RefuseAllianceInviteHandler&) = delete;
    RefuseAllianceInviteHandler& operator=(const RefuseAllianceInviteHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~RefuseAllianceInviteHandler();

private:
    RefuseAllianceInviteHandler() = default;
};
