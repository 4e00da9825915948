/*
 * Reports the outcome of refusing an invitation; the success path reads nothing from the answer,
 * so even an empty one is announced as done.
 */
#include "Logic/Alliance/Handler/RefuseAllianceInviteHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Logic/Alliance/Handler/AllianceAnswer.h"
#include "Logic/Notices.h"

using namespace alliance_answer;

void RefuseAllianceInviteHandler::onSuccess(const engine::ValueMap& params) { post(notice::kUiRefuseAllianceInvite); }

void RefuseAllianceInviteHandler::onError(int /*status*/, const engine::ValueMap& params) {
    post(notice::kUiRefuseAllianceInviteError, params);
}
