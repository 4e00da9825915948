/*
 * Passes the server's verdict on a new bookmark to the shared bookmark helpers, marking it as an
 * addition both when it is answered and when it is refused.
 */
#include "Logic/World/Handler/AddUserMapFavoriteHandler.h"

#include "Constants/WorldConstants.h"
#include "Logic/World/Handler/WorldAnswer.h"

void AddUserMapFavoriteHandler::onSuccess(const engine::ValueMap& params) {
    world_answer::applyBookmarks(params, UI_SET_WORLD_MAP_FAVORITE_OK, true, WorldDataManager::BookmarkChange::Add);
}

void AddUserMapFavoriteHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {
    world_answer::refuseBookmarkChange(WorldDataManager::BookmarkChange::Add);
}
