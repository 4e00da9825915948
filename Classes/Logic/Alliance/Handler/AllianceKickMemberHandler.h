#pragma once
// The answer to expelling a member ("eakm"): with a true "flag" the member "target_id" leaves the cached member
// map of the player's alliance and the alliance's member count drops by one (not below 0) when the member was
// there; "ui_alliance_kick_member_ok" is posted with the answer whatever the flag. Without "target_id" or "flag"
// nothing happens. A refusal posts "ui_alliance_kick_member_error" with the answer. GL thread (the base
// schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class AllianceKickMemberHandler : public ResponseHandler {
public:
    // The one instance, made on the first call.
    static std::shared_ptr<AllianceKickMemberHandler> getInstance();

    AllianceKickMemberHandler(const AllianceKickMemberHandler&) = delete;
    AllianceKickMemberHandler& operator=(const AllianceKickMemberHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~AllianceKickMemberHandler();

private:
    AllianceKickMemberHandler() = default;
};
