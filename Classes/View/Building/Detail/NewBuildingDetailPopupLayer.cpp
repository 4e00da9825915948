#include "View/Building/Detail/NewBuildingDetailPopupLayer.h"

#include "View/MainScene.h"
#include "View/ScreenCreate.h"
#include "View/UIManager.h"

NewBuildingDetailPopupLayer* NewBuildingDetailPopupLayer::create() {
    return screen_create::zeroFilled<NewBuildingDetailPopupLayer>(
        [](void* storage) { return new (storage) NewBuildingDetailPopupLayer(); });
}

bool NewBuildingDetailPopupLayer::init() { return TouchChainNodeLayer::init(); }

bool NewBuildingDetailPopupLayer::onClick(engine::Touch* /*touch*/) { return false; }

void NewBuildingDetailPopupLayer::showBuildingDetailInfo(int buildingId, int buildingType) {
    if (buildingId <= 0 && buildingType <= 0) return;
    MainScene* scene = UIManager::getInstance()->getMainScene();
    if (scene == nullptr) return;
    NewBuildingDetailPopupLayer* popup = scene->getNewBuildingDetailPopupLayer();
    if (popup == nullptr) return;
    popup->detailBuildingId = buildingId;
    popup->detailBuildingType = buildingType;
    scene->showNewBuildingDetailPopupLayer();
}
