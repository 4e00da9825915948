#include "Logic/AsyncResponseHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Plugin/MTNotificationQueue.h"

void AsyncResponseHandler::doHandle(int status, const engine::ValueMap& params) {
    if (!valuemap_contains_key(params, "response_status") || status == 200) {
        onSuccess(params);
        return;
    }
    onError(status, params);
    if (const char* name = errorNotificationFor(status)) {
        if (MTNotificationQueue* queue = MTNotificationQueue::getInstance()) {
            queue->postUINotification(name, new engine::ValueMap(params));
        }
    }
}
