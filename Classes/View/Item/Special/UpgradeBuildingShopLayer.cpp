#include "View/Item/Special/UpgradeBuildingShopLayer.h"

#include "View/ScreenCreate.h"

UpgradeBuildingShopLayer* UpgradeBuildingShopLayer::create() {
    return screen_create::zeroFilled<UpgradeBuildingShopLayer>(
        [](void* storage) { return new (storage) UpgradeBuildingShopLayer(); });
}

bool UpgradeBuildingShopLayer::init() { return TouchChainMiddleLayer::init(); }

bool UpgradeBuildingShopLayer::onClick(engine::Touch* /*touch*/) { return false; }

void UpgradeBuildingShopLayer::updateItems(int item, int count) {
    itemId = item;
    neededCount = count;
}
