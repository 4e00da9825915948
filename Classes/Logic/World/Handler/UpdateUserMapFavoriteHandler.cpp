#include "Logic/World/Handler/UpdateUserMapFavoriteHandler.h"

#include "Constants/WorldConstants.h"
#include "Logic/World/Handler/WorldAnswer.h"

std::shared_ptr<UpdateUserMapFavoriteHandler> UpdateUserMapFavoriteHandler::getInstance() {
    static const std::shared_ptr<UpdateUserMapFavoriteHandler> instance(new UpdateUserMapFavoriteHandler());
    return instance;
}

UpdateUserMapFavoriteHandler::~UpdateUserMapFavoriteHandler() = default;

void UpdateUserMapFavoriteHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void UpdateUserMapFavoriteHandler::onSuccess(const engine::ValueMap& params) {
    world_answer::applyBookmarks(params, UI_SET_WORLD_MAP_FAVORITE_OK, true, WorldDataManager::BookmarkChange::Update);
}

void UpdateUserMapFavoriteHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {
    world_answer::refuseBookmarkChange(WorldDataManager::BookmarkChange::Update);
}
