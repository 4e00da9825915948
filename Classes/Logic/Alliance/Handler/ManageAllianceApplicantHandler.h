#pragma once
// The answer to accepting or refusing an applicant ("emaa"): with "alliance_applicant" the answer is read as one
// page of the applicants; "ui_manage_alliance_applicant_list_ok" is always posted bare. A refusal posts
// "ui_manage_alliance_applicant_list_error" bare. GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class ManageAllianceApplicantHandler : public AnswerHandler<ManageAllianceApplicantHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<ManageAllianceApplicantHandler>;
    ManageAllianceApplicantHandler() = default;
};
