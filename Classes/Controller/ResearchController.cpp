/*
 * Points the research screen at one technology category and then shows it, either on a direct call
 * or when the scout notification arrives. Both public openers end in doShowResearch, which asks
 * the main scene for the layer on each call, so no pointer to a screen is kept between calls.
 */
#include "Controller/ResearchController.h"

#include <new>

#include "core/ProcessInstance.h"

#include "View/Building/Research/BuildingResearchLayer.h"
#include "View/MainScene.h"
#include "View/UIManager.h"
#include "core/Engine.h"
#include "core/NotificationCenter.h"

ResearchController* ResearchController::getInstance() {
    return engine::process_instance::once<ResearchController>([] { return new (std::nothrow) ResearchController(); });
}

void ResearchController::init() {
    engine::NotificationCenter::getInstance().addObserver(
        this, [](const engine::Notice&) { showScoutResearch(); }, kShowScoutResearch);
}

void ResearchController::showMonsterResearch() { doShowResearch(kMonsterResearchCategory); }

void ResearchController::showScoutResearch() { doShowResearch(kScoutResearchCategory); }

void ResearchController::doShowResearch(int category) {
    MainScene* scene = mainScene();
    if (scene == nullptr) return;
    BuildingResearchLayer* research = scene->getBuildingResearchLayer();
    if (research == nullptr) return;
    // The category is set before the layer is shown, so the screen comes up on it.
    research->updateResearch(category, nullptr);
    scene->showBuildingResearchLayer();
}
