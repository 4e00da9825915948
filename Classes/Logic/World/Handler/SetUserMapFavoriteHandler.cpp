/*
 * Passes no change, so a false flag leaves the player's pending bookmark changes alone instead of
 * undoing one of them.
 */
#include "Logic/World/Handler/SetUserMapFavoriteHandler.h"

#include <optional>

#include "Constants/WorldConstants.h"
#include "Logic/World/Handler/WorldAnswer.h"

void SetUserMapFavoriteHandler::onSuccess(const engine::ValueMap& params) {
    world_answer::applyBookmarks(params, UI_SET_WORLD_MAP_FAVORITE_OK, true, std::nullopt);
}

void SetUserMapFavoriteHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}
