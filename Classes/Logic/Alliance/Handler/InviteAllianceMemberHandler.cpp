/*
 * Turns the answer to an invitation into a success or error notice and changes no stored data.
 */
#include "Logic/Alliance/Handler/InviteAllianceMemberHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Logic/Alliance/Handler/AllianceAnswer.h"
#include "Logic/Notices.h"

using namespace alliance_answer;

void InviteAllianceMemberHandler::onSuccess(const engine::ValueMap& params) {
    // The answer is passed on unchecked, so a listener should test for a key before reading it.
    post(notice::kUiInviteAllianceMemberOk, params);
}

void InviteAllianceMemberHandler::onError(int /*status*/, const engine::ValueMap& params) {
    post(notice::kUiInviteAllianceMemberError, params);
}
