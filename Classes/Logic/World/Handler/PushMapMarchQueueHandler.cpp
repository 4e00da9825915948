/*
 * Runs on the network thread, so it stores the marches first and then queues a bare notice instead
 * of posting one; listeners read the marches from the store.
 */
#include "Logic/World/Handler/PushMapMarchQueueHandler.h"

#include "Constants/WorldConstants.h"
#include "Data/World/WorldDataManager.h"
#include "Plugin/MTNotificationQueue.h"
#include "Logic/World/WorldManager.h"

void PushMapMarchQueueHandler::onSuccess(const engine::ValueMap& params) {
    if (WorldDataManager* store = WorldDataManager::getInstance()) store->addMarchQueues(params);
    if (MTNotificationQueue* queue = MTNotificationQueue::getInstance()) {
        queue->postUINotification(UI_WORLD_MAP_MARCH_QUEUE_UPDATED, nullptr);
    }
}

void PushMapMarchQueueHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}
