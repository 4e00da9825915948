#include "View/Item/ItemPurchaseLayer.h"

#include "View/ScreenCreate.h"

ItemPurchaseLayer* ItemPurchaseLayer::create() {
    return screen_create::zeroFilled<ItemPurchaseLayer>(
        [](void* storage) { return new (storage) ItemPurchaseLayer(); });
}

bool ItemPurchaseLayer::init() { return TouchChainMiddleLayer::init(); }

bool ItemPurchaseLayer::onClick(engine::Touch* /*touch*/) { return false; }

void ItemPurchaseLayer::onExit() {
    if (layerCloseCallback) layerCloseCallback();
    TouchChainMiddleLayer::onExit();
}
