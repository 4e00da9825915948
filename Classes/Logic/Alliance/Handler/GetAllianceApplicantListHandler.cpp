#include "Logic/Alliance/Handler/GetAllianceApplicantListHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Logic/Alliance/Handler/AllianceAnswer.h"

using namespace alliance_answer;

std::shared_ptr<GetAllianceApplicantListHandler> GetAllianceApplicantListHandler::getInstance() {
    static const std::shared_ptr<GetAllianceApplicantListHandler> instance(new GetAllianceApplicantListHandler());
    return instance;
}

GetAllianceApplicantListHandler::~GetAllianceApplicantListHandler() = default;

void GetAllianceApplicantListHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void GetAllianceApplicantListHandler::onSuccess(const engine::ValueMap& params) {
    if (valuemap_contains_key(params, "alliance_applicant")) {
        if (AllianceDataManager* data = AllianceDataManager::getInstance())
            data->getApplicantPageData().fromValueMap(params);
    }
    post("ui_get_alliance_applicant_list_ok");
}

void GetAllianceApplicantListHandler::onError(int /*status*/, const engine::ValueMap& params) {
    post("ui_get_alliance_applicant_list_error", params);
}
