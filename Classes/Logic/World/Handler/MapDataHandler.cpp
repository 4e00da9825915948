#include "Logic/World/Handler/MapDataHandler.h"

#include "Logic/World/Handler/MapAnswer.h"
#include "Logic/World/WorldManager.h"

std::shared_ptr<MapDataHandler> MapDataHandler::getInstance() {
    static const std::shared_ptr<MapDataHandler> instance(new MapDataHandler());
    return instance;
}

MapDataHandler::~MapDataHandler() = default;

void MapDataHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void MapDataHandler::onSuccess(const engine::ValueMap& params) {
    map_answer::storeAndQueue(params, WorldManager::kMapDataUpdate);
}

void MapDataHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}
