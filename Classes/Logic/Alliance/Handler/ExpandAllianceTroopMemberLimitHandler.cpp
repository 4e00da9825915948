#include "Logic/Alliance/Handler/ExpandAllianceTroopMemberLimitHandler.h"

#include "Logic/Building/Handler/BuildingAnswer.h"

std::shared_ptr<ExpandAllianceTroopMemberLimitHandler> ExpandAllianceTroopMemberLimitHandler::getInstance() {
    static const std::shared_ptr<ExpandAllianceTroopMemberLimitHandler> instance(new ExpandAllianceTroopMemberLimitHandler());
    return instance;
}

ExpandAllianceTroopMemberLimitHandler::~ExpandAllianceTroopMemberLimitHandler() = default;

void ExpandAllianceTroopMemberLimitHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void ExpandAllianceTroopMemberLimitHandler::onSuccess(const engine::ValueMap& params) {
    building_answer::post("ui_alliance_team_attack_unlock_ok", params);
}

void ExpandAllianceTroopMemberLimitHandler::onError(int /*status*/, const engine::ValueMap& params) {
    building_answer::post("ui_alliance_team_attack_unlock_error", params);
}
