#include "View/Item/ItemLayer.h"

#include "View/ScreenCreate.h"

ItemLayer* ItemLayer::create() {
    return screen_create::zeroFilled<ItemLayer>([](void* storage) { return new (storage) ItemLayer(); });
}

bool ItemLayer::init() { return TouchChainMiddleLayer::init(); }

bool ItemLayer::onClick(engine::Touch* /*touch*/) { return false; }

void ItemLayer::updateItems() {}

void ItemLayer::changeShopMode(int mode) { shopMode = mode; }
