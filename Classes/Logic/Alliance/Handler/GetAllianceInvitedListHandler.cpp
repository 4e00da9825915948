#include "Logic/Alliance/Handler/GetAllianceInvitedListHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Logic/Alliance/Handler/AllianceAnswer.h"

using namespace alliance_answer;

namespace {
std::shared_ptr<GetAllianceInvitedListHandler> g_instance;
}  // namespace

std::shared_ptr<GetAllianceInvitedListHandler> GetAllianceInvitedListHandler::getInstance() {
    if (g_instance == nullptr)
        g_instance = std::shared_ptr<GetAllianceInvitedListHandler>(new GetAllianceInvitedListHandler());
    return g_instance;
}

GetAllianceInvitedListHandler::~GetAllianceInvitedListHandler() = default;

void GetAllianceInvitedListHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void GetAllianceInvitedListHandler::onSuccess(const engine::ValueMap& params) {
    if (AllianceDataManager* data = AllianceDataManager::getInstance()) data->getInvitedPageData().fromValueMap(params);
    post("ui_get_alliance_invited_list_ok");
}

void GetAllianceInvitedListHandler::onError(int /*status*/, const engine::ValueMap& params) {
    post("ui_get_alliance_invited_list_error", params);
}
