/*
 * Hands the bookmark list to the shared helper, with no change kind because the answer settles no
 * single addition or other edit.
 */
#include "Logic/World/Handler/GetUserMapFavoriteHandler.h"

#include <optional>

#include "Constants/WorldConstants.h"
#include "Logic/World/Handler/WorldAnswer.h"

void GetUserMapFavoriteHandler::onSuccess(const engine::ValueMap& params) {
    world_answer::applyBookmarks(params, UI_GET_WORLD_MAP_FAVORITE_OK, false, std::nullopt);
}

void GetUserMapFavoriteHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}
