#include "Logic/World/Handler/MapTilesHandler.h"

#include "Logic/World/Handler/MapAnswer.h"
#include "Logic/World/WorldManager.h"

std::shared_ptr<MapTilesHandler> MapTilesHandler::getInstance() {
    static const std::shared_ptr<MapTilesHandler> instance(new MapTilesHandler());
    return instance;
}

MapTilesHandler::~MapTilesHandler() = default;

void MapTilesHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void MapTilesHandler::onSuccess(const engine::ValueMap& params) {
    map_answer::storeAndQueue(params, WorldManager::kMapTilesUpdate);
}

void MapTilesHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}
