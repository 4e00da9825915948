#include "Logic/Alliance/Handler/ExpandAllianceTroopMemberLimitHandler.h"

#include "Logic/Building/Handler/BuildingAnswer.h"
#include "Logic/Notices.h"

std::shared_ptr<ExpandAllianceTroopMemberLimitHandler> ExpandAllianceTroopMemberLimitHandler::getInstance() {
    static const std::shared_ptr<ExpandAllianceTroopMemberLimitHandler> instance(new ExpandAllianceTroopMemberLimitHandler());
    return instance;
}

ExpandAllianceTroopMemberLimitHandler::~ExpandAllianceTroopMemberLimitHandler() = default;

void ExpandAllianceTroopMemberLimitHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void ExpandAllianceTroopMemberLimitHandler::onSuccess(const engine::ValueMap& params) {
    building_answer::post(notice::kUiAllianceTeamAttackUnlockOk, params);
}

void ExpandAllianceTroopMemberLimitHandler::onError(int /*status*/, const engine::ValueMap& params) {
    building_answer::post(notice::kUiAllianceTeamAttackUnlockError, params);
}
