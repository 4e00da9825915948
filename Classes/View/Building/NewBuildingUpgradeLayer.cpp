#include "View/Building/NewBuildingUpgradeLayer.h"

#include "Logic/Building/BuildingManager.h"
#include "View/MainScene.h"
#include "View/ScreenCreate.h"
#include "View/UIManager.h"

NewBuildingUpgradeLayer* NewBuildingUpgradeLayer::create() {
    return screen_create::zeroFilled<NewBuildingUpgradeLayer>(
        [](void* storage) { return new (storage) NewBuildingUpgradeLayer(); });
}

bool NewBuildingUpgradeLayer::init() { return TouchChainMiddleLayer::init(); }

bool NewBuildingUpgradeLayer::onClick(engine::Touch* /*touch*/) { return false; }

void NewBuildingUpgradeLayer::updateUpgrade(int buildingId) {
    upgradeBuildingId = buildingId;
    doUpdateFunc = [] {};
}

void NewBuildingUpgradeLayer::doUpgradeCommand() {
    if (BuildingManager* manager = BuildingManager::getInstance()) manager->doUpgrade(upgradeBuildingId);
    MainScene* scene = UIManager::getInstance()->getMainScene();
    if (scene == nullptr) return;
    scene->closeNewBuildingUpgradeLayer();
    scene->closeNewBuildingLayer();
}
