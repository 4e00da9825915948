#pragma once
// The answer to expelling a member ("eakm"): with a true "flag" the member "target_id" leaves the cached member
// map of the player's alliance and the alliance's member count drops by one (not below 0) when the member was
// there; "ui_alliance_kick_member_ok" is posted with the answer whatever the flag. Without "target_id" or "flag"
// nothing happens. A refusal posts "ui_alliance_kick_member_error" with the answer. GL thread (the base
// schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class AllianceKickMemberHandler : public AnswerHandler<AllianceKickMemberHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<AllianceKickMemberHandler>;
    AllianceKickMemberHandler() = default;
};
