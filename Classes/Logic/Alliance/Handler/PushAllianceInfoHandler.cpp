/*
 * Stores up to two pushed records, the alliance first and the membership second, and announces
 * each one independently of the other.
 */
#include "Logic/Alliance/Handler/PushAllianceInfoHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Logic/Alliance/Handler/AllianceAnswer.h"
#include "Logic/Notices.h"

using namespace alliance_answer;

void PushAllianceInfoHandler::onSuccess(const engine::ValueMap& params) {
    AllianceDataManager* data = AllianceDataManager::getInstance();
    // Without the data manager nothing is announced either, even when the push holds both records.
    if (data == nullptr) return;
    if (isValueMap(params, "alliance_info")) {
        const engine::ValueMap alliance = params.at("alliance_info").asValueMap();
        // Stored before the notice, so that a listener which reads the data manager finds the new
        // record.
        data->addAlianceData(alliance);
        post(notice::kUiAllianceInfoUpdated, alliance);
    }
    if (isValueMap(params, "alliance_member_info")) {
        const engine::ValueMap member = params.at("alliance_member_info").asValueMap();
        data->addMemberInfo(member);
        post(notice::kUiAllianceMemberInfoUpdated, member);
    }
}

void PushAllianceInfoHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}
