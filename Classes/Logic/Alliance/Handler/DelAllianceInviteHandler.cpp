/*
 * Turns the answer to a withdrawn invitation into a notice and changes no stored data itself.
 */
#include "Logic/Alliance/Handler/DelAllianceInviteHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Logic/Alliance/Handler/AllianceAnswer.h"
#include "Logic/Notices.h"

using namespace alliance_answer;

void DelAllianceInviteHandler::onSuccess(const engine::ValueMap& params) {
    post(notice::kUiDeleteAllianceInviteOk, params);
}

void DelAllianceInviteHandler::onError(int /*status*/, const engine::ValueMap& params) {
    // Carries no params, unlike the ok notice, so listeners can't read a reason from it.
    post(notice::kUiDeleteAllianceInviteError);
}
