#pragma once
// The answer to creating an alliance ("eca"): stores the new alliance's record and the player's membership, each
// when present, posts "ui_alliance_create_succeeded" bare and queues the info and sound events with the alliance
// record as data (an empty map when the answer has none). A refusal posts "ui_alliance_create_error" with the
// answer. GL thread (the base schedules onSuccess and onError there).
// An answer of the wrong shape (alliance_answer::wellFormedMembership) is logged and dropped.

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class CreateAllianceHandler : public AnswerHandler<CreateAllianceHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<CreateAllianceHandler>;
    CreateAllianceHandler() = default;
};
