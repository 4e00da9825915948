#include "View/Building/NewBuildingUpgradeLayer.h"

#include "View/ScreenCreate.h"

NewBuildingUpgradeLayer* NewBuildingUpgradeLayer::create() {
    return screen_create::zeroFilled<NewBuildingUpgradeLayer>(
        [](void* storage) { return new (storage) NewBuildingUpgradeLayer(); });
}

bool NewBuildingUpgradeLayer::init() { return TouchChainMiddleLayer::init(); }

bool NewBuildingUpgradeLayer::onClick(engine::Touch* /*touch*/) { return false; }
