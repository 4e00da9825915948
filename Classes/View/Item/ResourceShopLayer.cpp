#include "View/Item/ResourceShopLayer.h"

#include "View/ScreenCreate.h"

ResourceShopLayer* ResourceShopLayer::create() {
    return screen_create::zeroFilled<ResourceShopLayer>(
        [](void* storage) { return new (storage) ResourceShopLayer(); });
}

bool ResourceShopLayer::init() { return TouchChainMiddleLayer::init(); }

bool ResourceShopLayer::onClick(engine::Touch* /*touch*/) { return false; }
