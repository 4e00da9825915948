#include "View/Task/TaskLayer.h"

#include "View/ScreenCreate.h"

TaskLayer* TaskLayer::create() {
    return screen_create::zeroFilled<TaskLayer>([](void* storage) { return new (storage) TaskLayer(); });
}

bool TaskLayer::init() { return TouchChainMiddleLayer::init(); }

bool TaskLayer::onClick(engine::Touch* /*touch*/) { return false; }
