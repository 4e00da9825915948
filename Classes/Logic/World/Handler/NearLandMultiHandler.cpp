#include "Logic/World/Handler/NearLandMultiHandler.h"

#include "Logic/World/Handler/MapAnswer.h"
#include "Logic/World/WorldManager.h"

std::shared_ptr<NearLandMultiHandler> NearLandMultiHandler::getInstance() {
    static const std::shared_ptr<NearLandMultiHandler> instance(new NearLandMultiHandler());
    return instance;
}

NearLandMultiHandler::~NearLandMultiHandler() = default;

void NearLandMultiHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void NearLandMultiHandler::onSuccess(const engine::ValueMap& params) {
    map_answer::storeAndQueue(params, WorldManager::kMapDataUpdate);
}

void NearLandMultiHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}
