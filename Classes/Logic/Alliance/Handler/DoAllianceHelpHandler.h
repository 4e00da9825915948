#pragma once
// The answer to helping one help request or all ("edah"): with "list" the
// whole answer is read as the refreshed help page (the help counts and the
// player's contribution counters change only through it), then
// "ui_get_alliance_help_list_ok" and "ui_do_alliance_help_ok" are posted bare
// and "ui_info_event" and "ui_sound_event" queued with {"name":
// "ui_do_alliance_help_ok", "data": the answer}. A refusal posts
// "ui_do_alliance_help_error" with the answer.
// An answer without "list" or of the wrong shape (alliance_answer::wellFormedMembership) is logged,
// dropped and refused: "ui_do_alliance_help_error" with the answer.
// GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class DoAllianceHelpHandler : public AnswerHandler<DoAllianceHelpHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<DoAllianceHelpHandler>;
    DoAllianceHelpHandler() = default;
};
