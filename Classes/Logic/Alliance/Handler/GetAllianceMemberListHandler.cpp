/*
 * Takes a member-list answer, puts a well-formed list into AllianceDataManager under the alliance
 * id the answer itself names, and then notifies listeners with the whole answer. The store comes
 * before the post, so a listener that reads the manager finds the new members.
 */
#include "Logic/Alliance/Handler/GetAllianceMemberListHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Logic/Alliance/AllianceManager.h"
#include "Logic/Alliance/Handler/AllianceAnswer.h"
#include "Logic/Notices.h"

void GetAllianceMemberListHandler::onSuccess(const engine::ValueMap& params) {
    const auto id = params.find("alliance_id");
    const auto list = params.find("alliance_member_list");
    // The end() tests come first, so short-circuiting keeps a missing key from being dereferenced.
    // An empty vector still passes and is handed on.
    if (id != params.end() && list != params.end() && list->second.getType() == engine::Value::Type::VECTOR) {
        AllianceDataManager::getInstance()->addMembers(id->second.asString(), list->second.asValueVector());
    }
    // With the answer, so a screen takes only the list of the alliance it shows.
    alliance_answer::post(AllianceManager::kMemberListOk, params);
}

void GetAllianceMemberListHandler::onError(int /*status*/, const engine::ValueMap& params) {
    alliance_answer::post(notice::kUiGetAllianceMemberListError, params);
}
