/*
 * Asks for the player's item list and then has the items layer show the bundles of the needed
 * item. The items layer is made in init() and gets its rows only when itemListReady() runs.
 */
#include <new>

#include "View/Item/GemAndUpgrade/UpgradeBuildingShopLayer.h"

#include "View/Item/GemAndUpgrade/UpgradeBuildingShopItemsLayer.h"
#include "View/MainScene.h"
#include "base/Log.h"
#include "base/RefCounted.h"

UpgradeBuildingShopLayer* UpgradeBuildingShopLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) UpgradeBuildingShopLayer());
}

bool UpgradeBuildingShopLayer::init() {
    if (!initItemListScreen("200601", kLayout)) return false;
    itemsLayer = UpgradeBuildingShopItemsLayer::create();
    // Without an items layer the screen still opens, just with no rows, so itemListReady() checks
    // for null.
    if (itemsLayer != nullptr) placeItemsLayer(itemsLayer);
    return true;
}

MainScene* UpgradeBuildingShopLayer::getMainScene() const {
    auto* scene = dynamic_cast<MainScene*>(getParent());
    if (scene == nullptr) ENGINE_ASSERT_LOG();
    return scene;
}

void UpgradeBuildingShopLayer::updateItems(int item, int count) {
    if (isWaiting()) return;
    itemId = item;
    neededCount = count;
    askItemList();
}

void UpgradeBuildingShopLayer::itemListReady() {
    if (itemsLayer != nullptr) itemsLayer->updateItems(itemId, neededCount);
}
