#include "View/NewAlliance/Shop/NewAllianceShopLayer.h"

#include "View/ScreenCreate.h"

NewAllianceShopLayer* NewAllianceShopLayer::create() {
    return screen_create::zeroFilled<NewAllianceShopLayer>(
        [](void* storage) { return new (storage) NewAllianceShopLayer(); });
}

bool NewAllianceShopLayer::init() { return TouchChainMiddleLayer::init(); }

bool NewAllianceShopLayer::onClick(engine::Touch* /*touch*/) { return false; }

void NewAllianceShopLayer::updateShop() {}
