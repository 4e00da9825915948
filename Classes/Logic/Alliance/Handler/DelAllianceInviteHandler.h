#pragma once
// The answer to withdrawing an invitation ("edai"): posts "ui_delete_alliance_invite_ok" with the answer. A
// refusal posts "ui_delete_alliance_invite_error" bare. GL thread (the base schedules onSuccess and onError
// there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class DelAllianceInviteHandler : public ResponseHandler {
public:
    // The one instance, made on the first call.
    static std::shared_ptr<DelAllianceInviteHandler> getInstance();

    DelAllianceInviteHandler(const DelAllianceInviteHandler&) = delete;
    DelAllianceInviteHandler& operator=(const DelAllianceInviteHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~DelAllianceInviteHandler();

private:
    DelAllianceInviteHandler() = default;
};
