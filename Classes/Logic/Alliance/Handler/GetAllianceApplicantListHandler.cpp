/*
 * Reads a page of applicants into the stored page data and tells the listeners.
 */
#include "Logic/Alliance/Handler/GetAllianceApplicantListHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Logic/Alliance/Handler/AllianceAnswer.h"
#include "Logic/Notices.h"

using namespace alliance_answer;

void GetAllianceApplicantListHandler::onSuccess(const engine::ValueMap& params) {
    if (valuemap_contains_key(params, "alliance_applicant")) {
        // The page reader gets the whole answer, not just the applicant list.
        if (AllianceDataManager* data = AllianceDataManager::getInstance())
            data->getApplicantPageData().fromValueMap(params);
    }
    // Also posted when no page was read; the stored page data is then unchanged, and listeners see
    // the earlier content.
    post(notice::kUiGetAllianceApplicantListOk);
}

void GetAllianceApplicantListHandler::onError(int /*status*/, const engine::ValueMap& params) {
    post(notice::kUiGetAllianceApplicantListError, params);
}
