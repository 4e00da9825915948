#include "Controller/ResearchController.h"

#include "View/MainScene.h"
#include "View/UIManager.h"
#include "base/Log.h"

void ResearchController::showMonsterResearch() {
    UIManager* manager = UIManager::getInstance();
    MainScene* scene = manager != nullptr ? manager->getMainScene() : nullptr;
    if (scene == nullptr) return;
    ENGINE_LOG("research screen on category %d", kMonsterResearchCategory);
    scene->showBuildingResearchLayer();
}
