#include "Logic/Alliance/Handler/InviteAllianceMemberHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Logic/Alliance/Handler/AllianceAnswer.h"
#include "Logic/Notices.h"

using namespace alliance_answer;

std::shared_ptr<InviteAllianceMemberHandler> InviteAllianceMemberHandler::getInstance() {
    static const std::shared_ptr<InviteAllianceMemberHandler> instance(new InviteAllianceMemberHandler());
    return instance;
}

InviteAllianceMemberHandler::~InviteAllianceMemberHandler() = default;

void InviteAllianceMemberHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void InviteAllianceMemberHandler::onSuccess(const engine::ValueMap& params) {
    post(notice::kUiInviteAllianceMemberOk, params);
}

void InviteAllianceMemberHandler::onError(int /*status*/, const engine::ValueMap& params) {
    post(notice::kUiInviteAllianceMemberError, params);
}
