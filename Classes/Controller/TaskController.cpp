#include "Controller/TaskController.h"

#include <memory>
#include <mutex>
#include <new>

#include "Controller/LogController.h"
#include "View/MainScene.h"
#include "View/Task/TaskEntranceLayer.h"
#include "View/UIManager.h"
#include "core/Engine.h"
#include "core/NotificationCenter.h"

namespace {
std::unique_ptr<TaskController> g_instance;
std::once_flag g_once;
}  // namespace

TaskController* TaskController::getInstance() {
    std::call_once(g_once, &TaskController::initInstance);
    return g_instance.get();
}

void TaskController::initInstance() {
    g_instance.reset(new (std::nothrow) TaskController());
    if (!g_instance) return;
    g_instance->init();
    engine::Engine::addResetHook([] {
        if (g_instance) g_instance->init();
    });
}

void TaskController::init() {
    entranceOpened_ = false;
}

std::string TaskController::getTaskTypeIcon(int type) {
    switch (type) {
        case 0:
            return "quest_hero_icon";
        case 1:
            return "quest_alliance_icon";
        case 2:
            return "quest_vip_icon";
        default:
            return "quest_city_icon";
    }
}

void TaskController::openTaskEntranceLayer() {
    if (isTaskEntranceOpened()) {
        engine::NotificationCenter::getInstance().postNotification(kRefreshTaskEntrance);
        return;
    }
    MainScene* scene = UIManager::getInstance()->getMainScene();
    if (scene == nullptr) return;
    scene->closeUILayers();
    TaskEntranceLayer* entrance = TaskEntranceLayer::create();
    if (entrance == nullptr) return;
    entrance->updateTask();
    UIManager::getInstance()->openLayer(entrance);
    if (LogController* log = LogController::getInstance()) log->logOperation(LogController::kOperationTask, "", "");
}
