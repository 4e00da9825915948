/*
 * Applies a confirmed rank change to the cached member, so that the member list need not be
 * fetched again, and then passes the answer on to listeners.
 */
#include "Logic/Alliance/Handler/ModifyAllianceMemberPrivilegeHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Alliance/AllianceData.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Alliance/AllianceMember.h"
#include "Logic/Alliance/Handler/AllianceAnswer.h"
#include "Logic/Notices.h"

using namespace alliance_answer;

void ModifyAllianceMemberPrivilegeHandler::onSuccess(const engine::ValueMap& params) {
    // Both keys are needed; this check also lets the at() calls below find them.
    if (!valuemap_contains_key(params, "target_id") || !valuemap_contains_key(params, "privilege")) return;
    if (AllianceDataManager* data = AllianceDataManager::getInstance()) {
        // The alliance comes from the player's own membership, since the answer is only read for
        // the member and the rank.
        const std::string allianceId = data->getMemberInfo()->getAllianceId();
        // A member who is not cached is skipped, yet the success notice below is still posted.
        if (auto member = data->getMember(allianceId, params.at("target_id").asString())) {
            member->setPrivilege(params.at("privilege").asInt());
        }
    }
    post(notice::kUiModifyAllianceMemberPrivilegeOk, params);
}

void ModifyAllianceMemberPrivilegeHandler::onError(int /*status*/, const engine::ValueMap& params) {
    post(notice::kUiModifyAllianceMemberPrivilegeError, params);
}
