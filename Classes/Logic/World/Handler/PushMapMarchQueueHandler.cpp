#include "Logic/World/Handler/PushMapMarchQueueHandler.h"

#include "Constants/WorldConstants.h"
#include "Data/World/WorldDataManager.h"
#include "Plugin/MTNotificationQueue.h"
#include "Logic/World/WorldManager.h"

std::shared_ptr<PushMapMarchQueueHandler> PushMapMarchQueueHandler::getInstance() {
    static const std::shared_ptr<PushMapMarchQueueHandler> instance(new PushMapMarchQueueHandler());
    return instance;
}

PushMapMarchQueueHandler::~PushMapMarchQueueHandler() = default;

void PushMapMarchQueueHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void PushMapMarchQueueHandler::onSuccess(const engine::ValueMap& params) {
    if (WorldDataManager* store = WorldDataManager::getInstance()) store->addMarchQueues(params);
    if (MTNotificationQueue* queue = MTNotificationQueue::getInstance()) {
        queue->postUINotification(UI_WORLD_MAP_MARCH_QUEUE_UPDATED, nullptr);
    }
}

void PushMapMarchQueueHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}
