/*
 * Passes an invitation straight on to listeners without storing it.
 */
#include "Logic/Alliance/Handler/GetInvitedByAllianceHandler.h"

#include "Constants/AllianceListConstants.h"
#include "Constants/ValueMapUtils.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Logic/Alliance/Handler/AllianceAnswer.h"

using namespace alliance_answer;

void GetInvitedByAllianceHandler::onSuccess(const engine::ValueMap& params) {
    // The notice is the only carrier of the invitation, so the answer has to go with it; without
    // "alliance" nothing is sent.
    if (valuemap_contains_key(params, "alliance")) post(UI_GET_ALLIANCE_INVITATION, params);
}

void GetInvitedByAllianceHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}
