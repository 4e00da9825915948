/*
 * Takes an expelled member out of the cached map and keeps the alliance's count in step, then
 * reports the answer. The count follows the erase: a repeated answer for the same member removes
 * nothing and so does not lower it twice.
 */
#include "Logic/Alliance/Handler/AllianceKickMemberHandler.h"

#include <algorithm>

#include "Constants/ValueMapUtils.h"
#include "Data/Alliance/AllianceData.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Alliance/AllianceMember.h"
#include "Logic/Alliance/Handler/AllianceAnswer.h"
#include "Logic/Notices.h"

using namespace alliance_answer;

void AllianceKickMemberHandler::onSuccess(const engine::ValueMap& params) {
    if (!valuemap_contains_key(params, "target_id") || !valuemap_contains_key(params, "flag")) return;
    if (params.at("flag").asBool()) {
        if (AllianceDataManager* data = AllianceDataManager::getInstance()) {
            // The alliance comes from the player's own membership; the answer is not asked for
            // one.
            const std::string allianceId = data->getMemberInfo()->getAllianceId();
            std::shared_ptr<AllianceDataManager::MemberMap> members = data->getMembers(allianceId);
            if (members->erase(params.at("target_id").asString()) > 0) {
                // The shared empty record stands for an alliance not cached: it keeps its count.
                std::shared_ptr<AllianceData> alliance = data->getAllianceData();
                if (alliance != nullptr && !alliance->getId().empty()) {
                    // A count of 30 becomes 29; a count of 0 stays 0 instead of turning into -1.
                    alliance->setMember(std::max(0, alliance->getMember() - 1));
                }
            }
        }
    }
    post(notice::kUiAllianceKickMemberOk, params);
}

void AllianceKickMemberHandler::onError(int /*status*/, const engine::ValueMap& params) {
    post(notice::kUiAllianceKickMemberError, params);
}
