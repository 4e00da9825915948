#include "View/Task/TaskEntranceLayer.h"

#include "Controller/TaskController.h"
#include "View/ScreenCreate.h"
#include "core/NotificationCenter.h"

TaskEntranceLayer* TaskEntranceLayer::create() {
    return screen_create::zeroFilled<TaskEntranceLayer>([](void* storage) { return new (storage) TaskEntranceLayer(); });
}

TaskEntranceLayer::~TaskEntranceLayer() {
    if (TaskController* tasks = TaskController::getInstance()) tasks->setTaskEntranceOpened(false);
    if (!engine::NotificationCenter::isInstanceGone()) engine::NotificationCenter::getInstance().removeAllObservers(this);
}

bool TaskEntranceLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    if (TaskController* tasks = TaskController::getInstance()) tasks->setTaskEntranceOpened(true);
    engine::NotificationCenter::getInstance().addObserver(
        this, [this](void*) { updateTask(); }, TaskController::kRefreshTaskEntrance);
    return true;
}

bool TaskEntranceLayer::onClick(engine::Touch*) { return false; }

void TaskEntranceLayer::updateTask() { ++updateCount_; }
