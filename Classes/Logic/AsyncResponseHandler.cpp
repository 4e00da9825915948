#include "Logic/AsyncResponseHandler.h"

#include "Plugin/MTNotificationQueue.h"

void AsyncResponseHandler::doHandle(int status, const engine::ValueMap& params) {
    const char* name = dispatch(status, params);
    if (name == nullptr) return;
    MTNotificationQueue::postUICopy(name, &params);
}
