/*
 * Takes the same path as a grant: the answer's list goes to the kingdom's war data, then the
 * notice follows.
 */
#include "Logic/World/Handler/UnSetKingdomTitleHandler.h"

#include "Constants/WorldConstants.h"
#include "Logic/World/Handler/WorldAnswer.h"

void UnSetKingdomTitleHandler::onSuccess(const engine::ValueMap& params) {
    world_answer::applyKingdomTitles(params, UI_UNSET_KINGDOM_TITLE_OK);
}

void UnSetKingdomTitleHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}
