#include "View/Task/TaskDetailLayer.h"

#include "View/ScreenCreate.h"

TaskDetailLayer* TaskDetailLayer::create() {
    return screen_create::zeroFilled<TaskDetailLayer>([](void* storage) { return new (storage) TaskDetailLayer(); });
}

bool TaskDetailLayer::init() { return TouchChainMiddleLayer::init(); }

bool TaskDetailLayer::onClick(engine::Touch* /*touch*/) { return false; }

void TaskDetailLayer::loadingResourceFinished() {
    if (onResourceLoaded) onResourceLoaded();
}
