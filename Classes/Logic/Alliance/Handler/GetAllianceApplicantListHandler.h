#pragma once
// The answer to the applicant list ("egaal"): with "alliance_applicant" the answer is read as one page of the
// list; "ui_get_alliance_applicant_list_ok" is always posted bare. A refusal posts
// "ui_get_alliance_applicant_list_error" with the answer. GL thread (the base schedules onSuccess and onError
// there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class GetAllianceApplicantListHandler : public ResponseHandler {
public:
    // The one instance, made on the first call.
    static std::shared_ptr<GetAllianceApplicantListHandler> getInstance();

    GetAllianceApplicantListHandler(const GetAllianceApplicantListHandler&) = delete;
    GetAllianceApplicantListHandler& operator=(const GetAllianceApplicantListHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~GetAllianceApplicantListHandler();

private:
    GetAllianceApplicantListHandler() = default;
};
