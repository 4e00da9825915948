#include "Logic/World/Handler/SetUserMapFavoriteHandler.h"

#include <optional>

#include "Constants/WorldConstants.h"
#include "Logic/World/Handler/WorldAnswer.h"

std::shared_ptr<SetUserMapFavoriteHandler> SetUserMapFavoriteHandler::getInstance() {
    static const std::shared_ptr<SetUserMapFavoriteHandler> instance(new SetUserMapFavoriteHandler());
    return instance;
}

SetUserMapFavoriteHandler::~SetUserMapFavoriteHandler() = default;

void SetUserMapFavoriteHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void SetUserMapFavoriteHandler::onSuccess(const engine::ValueMap& params) {
    world_answer::applyBookmarks(params, UI_SET_WORLD_MAP_FAVORITE_OK, true, std::nullopt);
}

void SetUserMapFavoriteHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}
