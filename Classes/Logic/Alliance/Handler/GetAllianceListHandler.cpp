/*
 * Sorts one kind of answer into two stores, search pages or list pages, and posts the notices that
 * belong to the store it filled.
 */
#include "Logic/Alliance/Handler/GetAllianceListHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Logic/Alliance/Handler/AllianceAnswer.h"
#include "Logic/Notices.h"

using namespace alliance_answer;

void GetAllianceListHandler::onSuccess(const engine::ValueMap& params) {
    AllianceDataManager* data = AllianceDataManager::getInstance();
    // Ends without a notice, since there is nowhere to store the answer.
    if (data == nullptr) return;
    // A malformed answer is refused: the screen that waits for it stops waiting.
    if (!wellFormedMembership(params, "GetAllianceListHandler")) {
        post(notice::kUiGetAllianceListError, params);
        return;
    }
    // Done before the split below, so search and list answers both refresh the applications.
    if (isValueVector(params, "alliance_applicant"))
        data->addMyApplicants(params.at("alliance_applicant").asValueVector());
    const auto keywords = params.find("keywords");
    // The container test comes before asString, which is meant for plain values. For example,
    // "abc" leads to the search pages, while "" or a missing key leads to the list pages.
    if (keywords != params.end() && !keywords->second.isContainer() && !keywords->second.asString().empty()) {
        data->getSearchPageData().fromValueMap(params);
        post(notice::kUiGetAllianceSearchListOk);
        // Stops here so that search results don't overwrite the list pages.
        return;
    }
    data->getPageData().fromValueMap(params);
    // Posted for every list answer that gets here, not just the first, and ahead of the general
    // notice.
    post("ui_first_get_alliance_list_ok");
    post(notice::kUiGetAllianceListOk);
}

void GetAllianceListHandler::onError(int /*status*/, const engine::ValueMap& params) {
    post(notice::kUiGetAllianceListError, params);
}
