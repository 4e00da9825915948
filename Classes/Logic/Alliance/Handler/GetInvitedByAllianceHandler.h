#pragma once
// An alliance's invitation the server sends on its own ("egiba"): posts "ui_get_alliance_invitation" with the
// answer when it holds "alliance". No request waits for it: an error posts nothing here. GL thread (the base
// schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class GetInvitedByAllianceHandler : public ResponseHandler {
public:
    // The one instance, made on the first call.
    static std::shared_ptr<GetInvitedByAllianceHandler> getInstance();

    GetInvitedByAllianceHandler(const GetInvitedByAllianceHandler&) = delete;
    GetInvitedByAllianceHandler& operator=(const GetInvitedByAllianceHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~GetInvitedByAllianceHandler();

private:
    GetInvitedByAllianceHandler() = default;
};
