#include "Logic/Alliance/Handler/InviteAllianceMemberHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Logic/Alliance/Handler/AllianceAnswer.h"

using namespace alliance_answer;

std::shared_ptr<InviteAllianceMemberHandler> InviteAllianceMemberHandler::getInstance() {
    static const std::shared_ptr<InviteAllianceMemberHandler> instance(new InviteAllianceMemberHandler());
    return instance;
}

InviteAllianceMemberHandler::~InviteAllianceMemberHandler() = default;

void InviteAllianceMemberHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void InviteAllianceMemberHandler::onSuccess(const engine::ValueMap& params) {
    post("ui_invite_alliance_member_ok", params);
}

void InviteAllianceMemberHandler::onError(int /*status*/, const engine::ValueMap& params) {
    post("ui_invite_alliance_member_error", params);
}
