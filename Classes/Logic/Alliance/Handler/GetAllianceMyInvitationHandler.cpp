#include "Logic/Alliance/Handler/GetAllianceMyInvitationHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Logic/Alliance/Handler/AllianceAnswer.h"

using namespace alliance_answer;

namespace {
std::shared_ptr<GetAllianceMyInvitationHandler> g_instance;
}  // namespace

std::shared_ptr<GetAllianceMyInvitationHandler> GetAllianceMyInvitationHandler::getInstance() {
    if (g_instance == nullptr)
        g_instance = std::shared_ptr<GetAllianceMyInvitationHandler>(new GetAllianceMyInvitationHandler());
    return g_instance;
}

GetAllianceMyInvitationHandler::~GetAllianceMyInvitationHandler() = default;

void GetAllianceMyInvitationHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void GetAllianceMyInvitationHandler::onSuccess(const engine::ValueMap& params) {
    if (AllianceDataManager* data = AllianceDataManager::getInstance())
        data->getAllianceMyInvitationPageData().fromValueMap(params);
    post("ui_get_alliance_applicant_by_be_invitation");
}

void GetAllianceMyInvitationHandler::onError(int /*status*/, const engine::ValueMap& params) {
    post("ui_get_alliance_applicant_by_be_invitation_error", params);
}
