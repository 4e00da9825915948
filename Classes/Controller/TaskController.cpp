/*
 * Opens the quest entrance or, when it is already open, asks it by notification to refresh. The
 * choice rests on a flag that this code only reads and clears; the screen sets it through
 * setTaskEntranceOpened.
 */
#include "Controller/TaskController.h"

#include <new>

#include "core/ProcessInstance.h"
#include "Controller/LogController.h"
#include "View/MainScene.h"
#include "View/Task/TaskEntranceLayer.h"
#include "View/UIManager.h"
#include "core/NotificationCenter.h"

TaskController* TaskController::getInstance() {
    return engine::process_instance::once<TaskController>([] { return new (std::nothrow) TaskController(); });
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
    MainScene* scene = mainScene();
    if (scene == nullptr) return;
    // The other screens are closed before the entrance is opened; the other way round it would be
    // closed along with them.
    scene->closeUILayers();
    TaskEntranceLayer* entrance = TaskEntranceLayer::create();
    if (entrance == nullptr) return;
    entrance->updateTask();
    UIManager::getInstance()->openLayer(entrance);
    // Reached only when the entrance could be made, so a failed opening is not logged.
    if (LogController* log = LogController::getInstance()) log->logOperation(LogController::kOperationTask, "", "");
}
