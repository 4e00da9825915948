#include "Logic/Alliance/Handler/RefuseAllianceInviteHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Logic/Alliance/Handler/AllianceAnswer.h"

using namespace alliance_answer;

std::shared_ptr<RefuseAllianceInviteHandler> RefuseAllianceInviteHandler::getInstance() {
    static const std::shared_ptr<RefuseAllianceInviteHandler> instance(new RefuseAllianceInviteHandler());
    return instance;
}

RefuseAllianceInviteHandler::~RefuseAllianceInviteHandler() = default;

void RefuseAllianceInviteHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void RefuseAllianceInviteHandler::onSuccess(const engine::ValueMap& params) { post("ui_refuse_alliance_invite"); }

void RefuseAllianceInviteHandler::onError(int /*status*/, const engine::ValueMap& params) {
    post("ui_refuse_alliance_invite_error", params);
}
