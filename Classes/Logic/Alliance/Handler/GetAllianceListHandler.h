#pragma once
// The answer to the alliance list and the keyword search ("egal"): pending applications ("alliance_applicant")
// replace the stored ones; an answer with a non-empty plain "keywords" fills the search pages and posts
// "ui_get_alliance_search_list_ok", any other fills the list pages and posts "ui_first_get_alliance_list_ok",
// then "ui_get_alliance_list_ok", all bare. A refusal posts "ui_get_alliance_list_error" with the answer. GL
// thread (the base schedules onSuccess and onError there).
// An answer of the wrong shape (alliance_answer::wellFormedMembership) is logged and dropped.

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class GetAllianceListHandler : public AnswerHandler<GetAllianceListHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<GetAllianceListHandler>;
    GetAllianceListHandler() = default;
};
