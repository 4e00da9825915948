#pragma once
// The answer to handing the leadership over ("eatl"): the player's alliance record re-reads "alliance_info", the
// new leader's member entry gets rank 5 and, with "alliance_member_info", the player's membership re-reads it
// and the player's member entry gets rank 1; then "ui_alliance_transfer_leadership_ok" is posted with the
// answer. A refusal posts "ui_alliance_transfer_leadership_error" with
// the answer. GL thread (the base schedules onSuccess and onError there).
// An answer without "alliance_info" or of the wrong shape (alliance_answer::wellFormedMembership) is logged,
// dropped and refused: "ui_alliance_transfer_leadership_error" with the answer.

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class AllianceTransferLeadershipHandler : public AnswerHandler<AllianceTransferLeadershipHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<AllianceTransferLeadershipHandler>;
    AllianceTransferLeadershipHandler() = default;
};
