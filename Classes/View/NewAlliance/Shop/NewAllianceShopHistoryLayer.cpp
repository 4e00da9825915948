#include "View/NewAlliance/Shop/NewAllianceShopHistoryLayer.h"

#include "View/ScreenCreate.h"

NewAllianceShopHistoryLayer* NewAllianceShopHistoryLayer::create() {
    return screen_create::zeroFilled<NewAllianceShopHistoryLayer>(
        [](void* storage) { return new (storage) NewAllianceShopHistoryLayer(); });
}

bool NewAllianceShopHistoryLayer::init() { return TouchChainMiddleLayer::init(); }

bool NewAllianceShopHistoryLayer::onClick(engine::Touch* /*touch*/) { return false; }
