#include "Logic/Alliance/Handler/GetInvitedByAllianceHandler.h"

#include "Constants/AllianceListConstants.h"
#include "Constants/ValueMapUtils.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Logic/Alliance/Handler/AllianceAnswer.h"

using namespace alliance_answer;

namespace {
std::shared_ptr<GetInvitedByAllianceHandler> g_instance;
}  // namespace

std::shared_ptr<GetInvitedByAllianceHandler> GetInvitedByAllianceHandler::getInstance() {
    if (g_instance == nullptr)
        g_instance = std::shared_ptr<GetInvitedByAllianceHandler>(new GetInvitedByAllianceHandler());
    return g_instance;
}

GetInvitedByAllianceHandler::~GetInvitedByAllianceHandler() = default;

void GetInvitedByAllianceHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void GetInvitedByAllianceHandler::onSuccess(const engine::ValueMap& params) {
    if (valuemap_contains_key(params, "alliance")) post(UI_GET_ALLIANCE_INVITATION, params);
}

void GetInvitedByAllianceHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}
