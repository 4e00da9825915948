#include "Logic/World/Handler/RemoveUserMapFavoriteHandler.h"

#include "Constants/WorldConstants.h"
#include "Logic/World/Handler/WorldAnswer.h"

std::shared_ptr<RemoveUserMapFavoriteHandler> RemoveUserMapFavoriteHandler::getInstance() {
    static const std::shared_ptr<RemoveUserMapFavoriteHandler> instance(new RemoveUserMapFavoriteHandler());
    return instance;
}

RemoveUserMapFavoriteHandler::~RemoveUserMapFavoriteHandler() = default;

void RemoveUserMapFavoriteHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void RemoveUserMapFavoriteHandler::onSuccess(const engine::ValueMap& params) {
    world_answer::applyBookmarks(params, UI_SET_WORLD_MAP_FAVORITE_OK, true, WorldDataManager::BookmarkChange::Remove);
}

void RemoveUserMapFavoriteHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {
    world_answer::refuseBookmarkChange(WorldDataManager::BookmarkChange::Remove);
}
