/*
 * Passes unrequested map data to the shared store-and-queue step, choosing only the notice name.
 */
#include "Logic/World/Handler/MapDataHandler.h"

#include "Logic/World/Handler/MapAnswer.h"
#include "Logic/World/WorldManager.h"

void MapDataHandler::onSuccess(const engine::ValueMap& params) {
    map_answer::storeAndQueue(params, WorldManager::kMapDataUpdate);
}

void MapDataHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}
