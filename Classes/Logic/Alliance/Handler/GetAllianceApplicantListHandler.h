#pragma once
// The answer to the applicant list ("egaal"): with "alliance_applicant" the answer is read as one page of the
// list; "ui_get_alliance_applicant_list_ok" is always posted bare. A refusal posts
// "ui_get_alliance_applicant_list_error" with the answer. GL thread (the base schedules onSuccess and onError
// there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class GetAllianceApplicantListHandler : public AnswerHandler<GetAllianceApplicantListHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<GetAllianceApplicantListHandler>;
    GetAllianceApplicantListHandler() = default;
};
