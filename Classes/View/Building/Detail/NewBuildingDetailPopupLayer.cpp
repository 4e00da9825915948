#include "View/Building/Detail/NewBuildingDetailPopupLayer.h"

#include "View/ScreenCreate.h"

NewBuildingDetailPopupLayer* NewBuildingDetailPopupLayer::create() {
    return screen_create::zeroFilled<NewBuildingDetailPopupLayer>(
        [](void* storage) { return new (storage) NewBuildingDetailPopupLayer(); });
}

bool NewBuildingDetailPopupLayer::init() { return TouchChainNodeLayer::init(); }

bool NewBuildingDetailPopupLayer::onClick(engine::Touch* /*touch*/) { return false; }
