/*
 * Settles the pending removal on both paths: the shared helper confirms or undoes it by the flag,
 * and an error status undoes it at once.
 */
#include "Logic/World/Handler/RemoveUserMapFavoriteHandler.h"

#include "Constants/WorldConstants.h"
#include "Logic/World/Handler/WorldAnswer.h"

void RemoveUserMapFavoriteHandler::onSuccess(const engine::ValueMap& params) {
    world_answer::applyBookmarks(params, UI_SET_WORLD_MAP_FAVORITE_OK, true, WorldDataManager::BookmarkChange::Remove);
}

void RemoveUserMapFavoriteHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {
    world_answer::refuseBookmarkChange(WorldDataManager::BookmarkChange::Remove);
}
