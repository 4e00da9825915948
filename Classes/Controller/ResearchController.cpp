#include "Controller/ResearchController.h"

#include <memory>
#include <mutex>
#include <new>

#include "View/Building/Research/BuildingResearchLayer.h"
#include "View/MainScene.h"
#include "View/UIManager.h"
#include "core/Engine.h"
#include "core/NotificationCenter.h"

namespace {
std::unique_ptr<ResearchController> g_instance;
std::once_flag g_once;
}  // namespace

ResearchController* ResearchController::getInstance() {
    std::call_once(g_once, &ResearchController::initInstance);
    return g_instance.get();
}

void ResearchController::initInstance() {
    g_instance.reset(new (std::nothrow) ResearchController());
    if (!g_instance) return;
    g_instance->init();
    // The engine's reset drops every observer; the controller lives on.
    engine::Engine::addResetHook([] {
        if (g_instance) g_instance->init();
    });
}

void ResearchController::init() {
    engine::NotificationCenter::getInstance().addObserver(this, [](void*) { showScoutResearch(); },
                                                          kShowScoutResearch);
}

void ResearchController::showMonsterResearch() { doShowResearch(kMonsterResearchCategory); }

void ResearchController::showScoutResearch() { doShowResearch(kScoutResearchCategory); }

void ResearchController::doShowResearch(int category) {
    UIManager* manager = UIManager::getInstance();
    MainScene* scene = manager != nullptr ? manager->getMainScene() : nullptr;
    if (scene == nullptr) return;
    BuildingResearchLayer* research = scene->getBuildingResearchLayer();
    if (research == nullptr) return;
    research->updateResearch(category, nullptr);
    scene->showBuildingResearchLayer();
}
