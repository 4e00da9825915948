#include "Logic/Alliance/Handler/GetInvitedByAllianceHandler.h"

#include "Constants/AllianceListConstants.h"
#include "Constants/ValueMapUtils.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Logic/Alliance/Handler/AllianceAnswer.h"

using namespace alliance_answer;

std::shared_ptr<GetInvitedByAllianceHandler> GetInvitedByAllianceHandler::getInstance() {
    static const std::shared_ptr<GetInvitedByAllianceHandler> instance(new GetInvitedByAllianceHandler());
    return instance;
}

GetInvitedByAllianceHandler::~GetInvitedByAllianceHandler() = default;

void GetInvitedByAllianceHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void GetInvitedByAllianceHandler::onSuccess(const engine::ValueMap& params) {
    if (valuemap_contains_key(params, "alliance")) post(UI_GET_ALLIANCE_INVITATION, params);
}

void GetInvitedByAllianceHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}
