#pragma once
// The answer to the invitations the player received ("egalbbi"): the answer is read as one page of the list and
// "ui_get_alliance_applicant_by_be_invitation" posted bare. A refusal posts
// "ui_get_alliance_applicant_by_be_invitation_error" with the answer. GL thread (the base schedules onSuccess
// and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class GetAllianceMyInvitationHandler : public ResponseHandler {
public:
    // The one instance, made on the first call.
    static std::shared_ptr<GetAllianceMyInvitationHandler> getInstance();

    GetAllianceMyInvitationHandler(const GetAllianceMyInvitationHandler&) = delete;
    GetAllianceMyInvitationHandler& operator=(const GetAllianceMyInvitationHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~GetAllianceMyInvitationHandler();

private:
    GetAllianceMyInvitationHandler() = default;
};
