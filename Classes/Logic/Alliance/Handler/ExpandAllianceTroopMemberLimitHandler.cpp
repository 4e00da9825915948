/*
 * Relays the outcome of unlocking a rally slot as a notice.
 */
#include "Logic/Alliance/Handler/ExpandAllianceTroopMemberLimitHandler.h"

#include "Logic/Building/Handler/BuildingAnswer.h"
#include "Logic/Notices.h"

void ExpandAllianceTroopMemberLimitHandler::onSuccess(const engine::ValueMap& params) {
    // The answer travels with the notice because nothing is stored that a listener could read
    // instead.
    building_answer::post(notice::kUiAllianceTeamAttackUnlockOk, params);
}

void ExpandAllianceTroopMemberLimitHandler::onError(int /*status*/, const engine::ValueMap& params) {
    building_answer::post(notice::kUiAllianceTeamAttackUnlockError, params);
}
