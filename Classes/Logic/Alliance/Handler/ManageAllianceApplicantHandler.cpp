/*
 * Reads the applicants left after a decision into the manager's applicant page and then signals
 * listeners, with no payload on success or refusal.
 */
#include "Logic/Alliance/Handler/ManageAllianceApplicantHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Logic/Alliance/Handler/AllianceAnswer.h"

using namespace alliance_answer;

namespace {
std::shared_ptr<ManageAllianceApplicantHandler> g_instance;
}  // namespace

std::shared_ptr<ManageAllianceApplicantHandler> ManageAllianceApplicantHandler::getInstance() {
    // Created on the first call and kept in the file's shared pointer, so later calls return the
    // same object. It uses new directly because std::make_shared cannot reach a private
    // constructor.
    if (g_instance == nullptr)
        g_instance = std::shared_ptr<ManageAllianceApplicantHandler>(new ManageAllianceApplicantHandler());
    return g_instance;
}

ManageAllianceApplicantHandler::~ManageAllianceApplicantHandler() = default;

void ManageAllianceApplicantHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void ManageAllianceApplicantHandler::onSuccess(const engine::ValueMap& params) {
    if (valuemap_contains_key(params, "alliance_applicant")) {
        if (AllianceDataManager* data = AllianceDataManager::getInstance())
            data->getApplicantPageData().fromValueMap(params);
    }
    // Sent even when the answer held no applicants and the page was left as it was.
    post("ui_manage_alliance_applicant_list_ok");
}

void ManageAllianceApplicantHandler::onError(int /*status*/, const engine::ValueMap& params) {
    post("ui_manage_alliance_applicant_list_error");
}
