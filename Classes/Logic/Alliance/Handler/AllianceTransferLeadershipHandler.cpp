/*
 * Passes the leader's rank on in the cached records. The whole answer is checked before the first
 * write, so a refused one leaves the store as it was; the success notice comes after the last
 * write.
 */
#include "Logic/Alliance/Handler/AllianceTransferLeadershipHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Alliance/AllianceData.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Alliance/AllianceMember.h"
#include "Data/GameUser.h"
#include "Logic/Alliance/Handler/AllianceAnswer.h"
#include "Logic/Notices.h"

using namespace alliance_answer;

void AllianceTransferLeadershipHandler::onSuccess(const engine::ValueMap& params) {
    // A malformed answer is refused: the screen that waits for it stops waiting.
    if (!requireKey(params, "alliance_info", "AllianceTransferLeadershipHandler") ||
        !wellFormedMembership(params, "AllianceTransferLeadershipHandler")) {
        post(notice::kUiAllianceTransferLeadershipError, params);
        return;
    }
    AllianceDataManager* data = AllianceDataManager::getInstance();
    if (data == nullptr) return;
    const engine::ValueMap& info = params.at("alliance_info").asValueMap();
    std::shared_ptr<AllianceData> alliance = ownAllianceRecord(*data, info);
    if (alliance != nullptr) {
        // The record has re-read the map by now, so getLeader gives the new leader. A member who
        // is not cached is skipped.
        if (auto leader = data->getMember(alliance->getId(), alliance->getLeader())) leader->setPrivilege(kLeaderRank);
    }
    if (isValueMap(params, "alliance_member_info")) {
        // A reference to the stored membership, so the alliance id used for the lookup below is
        // the one just read.
        AllianceMemberInfo& own = *data->getMemberInfo();
        own.fromValueMap(params.at("alliance_member_info").asValueMap());
        if (auto self = data->getMember(own.getAllianceId(), GameUser::getInstance()->getId())) {
            // Runs after the promotion above: if both lookups gave the same member, the lowest
            // rank would stand.
            self->setPrivilege(kLowestRank);
        }
    }
    post(notice::kUiAllianceTransferLeadershipOk, params);
}

void AllianceTransferLeadershipHandler::onError(int /*status*/, const engine::ValueMap& params) {
    post(notice::kUiAllianceTransferLeadershipError, params);
}
