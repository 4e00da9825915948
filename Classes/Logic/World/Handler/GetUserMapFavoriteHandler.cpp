#include "Logic/World/Handler/GetUserMapFavoriteHandler.h"

#include <optional>

#include "Constants/WorldConstants.h"
#include "Logic/World/Handler/WorldAnswer.h"

std::shared_ptr<GetUserMapFavoriteHandler> GetUserMapFavoriteHandler::getInstance() {
    static const std::shared_ptr<GetUserMapFavoriteHandler> instance(new GetUserMapFavoriteHandler());
    return instance;
}

GetUserMapFavoriteHandler::~GetUserMapFavoriteHandler() = default;

void GetUserMapFavoriteHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void GetUserMapFavoriteHandler::onSuccess(const engine::ValueMap& params) {
    world_answer::applyBookmarks(params, UI_GET_WORLD_MAP_FAVORITE_OK, false, std::nullopt);
}

void GetUserMapFavoriteHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}
