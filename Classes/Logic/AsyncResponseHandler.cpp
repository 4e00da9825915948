#include "Logic/AsyncResponseHandler.h"

#include <memory>
#include <utility>

#include "Plugin/MTNotificationQueue.h"

void AsyncResponseHandler::doHandle(int status, const engine::ValueMap& params) {
    const char* name = dispatch(status, params);
    if (name == nullptr) return;
    // The params of a message dispatched shared go over as they are; others once copied.
    if (std::shared_ptr<const engine::ValueMap> shared = SharedParamsScope::find(params)) {
        MTNotificationQueue::postUIShared(name, std::move(shared));
    } else {
        MTNotificationQueue::postUICopy(name, &params);
    }
}
