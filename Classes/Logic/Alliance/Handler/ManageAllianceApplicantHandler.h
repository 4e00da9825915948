#pragma once
// The answer to accepting or refusing an applicant ("emaa"): with "alliance_applicant" the answer is read as one
// page of the applicants; "ui_manage_alliance_applicant_list_ok" is always posted bare. A refusal posts
// "ui_manage_alliance_applicant_list_error" bare. GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class ManageAllianceApplicantHandler : public ResponseHandler {
public:
    // The one instance, made on the first call.
    static std::shared_ptr<ManageAllianceApplicantHandler> getInstance();

    ManageAllianceApplicantHandler(const ManageAllianceApplicantHandler&) = delete;
    ManageAllianceApplicantHandler& operator=(const ManageAllianceApplicantHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~ManageAllianceApplicantHandler();

private:
    ManageAllianceApplicantHandler() = default;
};
