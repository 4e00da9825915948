/*
 * Names the change as an update in both outcomes, so that a refusal by flag or by error status
 * undoes an edit, not a removal.
 */
#include "Logic/World/Handler/UpdateUserMapFavoriteHandler.h"

#include "Constants/WorldConstants.h"
#include "Logic/World/Handler/WorldAnswer.h"

void UpdateUserMapFavoriteHandler::onSuccess(const engine::ValueMap& params) {
    world_answer::applyBookmarks(params, UI_SET_WORLD_MAP_FAVORITE_OK, true, WorldDataManager::BookmarkChange::Update);
}

void UpdateUserMapFavoriteHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {
    world_answer::refuseBookmarkChange(WorldDataManager::BookmarkChange::Update);
}
