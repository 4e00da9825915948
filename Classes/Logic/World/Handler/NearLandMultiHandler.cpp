/*
 * Passes the answer to the shared store-and-queue step, under the same notice that MapDataHandler
 * uses for unrequested data.
 */
#include "Logic/World/Handler/NearLandMultiHandler.h"

#include "Logic/World/Handler/MapAnswer.h"
#include "Logic/World/WorldManager.h"

void NearLandMultiHandler::onSuccess(const engine::ValueMap& params) {
    map_answer::storeAndQueue(params, WorldManager::kMapDataUpdate);
}

void NearLandMultiHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}
