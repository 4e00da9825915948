#include "View/Item/ItemResourceLayer.h"

#include "View/ScreenCreate.h"

ItemResourceLayer* ItemResourceLayer::create() {
    return screen_create::zeroFilled<ItemResourceLayer>(
        [](void* storage) { return new (storage) ItemResourceLayer(); });
}

bool ItemResourceLayer::init() { return TouchChainMiddleLayer::init(); }

bool ItemResourceLayer::onClick(engine::Touch* /*touch*/) { return false; }

void ItemResourceLayer::changeResourceTab(ResourceType type) { selectedTab = type; }

void ItemResourceLayer::updateResource(ResourceType type) { changeResourceTab(type); }
