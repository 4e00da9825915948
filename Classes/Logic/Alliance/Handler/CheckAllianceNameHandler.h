#pragma once
// The answer to the alliance name check ("ecan"): posts "ui_check_alliance_name_ok" with the answer when it
// holds "legal"; nothing is stored here. A refusal posts "ui_check_alliance_name_error" with the answer. GL
// thread (the base schedules onSuccess and onError there).
// An answer without "legal" or of the wrong shape (alliance_answer::wellFormedMembership) is logged, dropped
// and refused: "ui_check_alliance_name_error" with the answer.

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class CheckAllianceNameHandler : public AnswerHandler<CheckAllianceNameHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<CheckAllianceNameHandler>;
    CheckAllianceNameHandler() = default;
};
