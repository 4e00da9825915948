/*
 * Hands a grant's answer to the step shared with revoking; just the notice name tells the two
 * apart.
 */
#include "Logic/World/Handler/SetKingdomTitleHandler.h"

#include "Constants/WorldConstants.h"
#include "Logic/World/Handler/WorldAnswer.h"

void SetKingdomTitleHandler::onSuccess(const engine::ValueMap& params) {
    world_answer::applyKingdomTitles(params, UI_SET_KINGDOM_TITLE_OK);
}

void SetKingdomTitleHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}
