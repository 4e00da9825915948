/*
 * Passes the answer's tiles to the shared store-and-queue step under a notice of its own.
 */
#include "Logic/World/Handler/MapTilesHandler.h"

#include "Logic/World/Handler/MapAnswer.h"
#include "Logic/World/WorldManager.h"

void MapTilesHandler::onSuccess(const engine::ValueMap& params) {
    map_answer::storeAndQueue(params, WorldManager::kMapTilesUpdate);
}

void MapTilesHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}
