#include "Logic/AsyncResponseHandler.h"

#include "Plugin/MTNotificationQueue.h"

void AsyncResponseHandler::doHandle(int status, const engine::ValueMap& params) {
    const char* name = dispatch(status, params);
    if (name == nullptr) return;
    if (MTNotificationQueue* queue = MTNotificationQueue::getInstance()) {
        queue->postUINotification(name, new engine::ValueMap(params));
    }
}
