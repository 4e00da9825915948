#include "View/NewAlliance/Gift/NewAllianceGiftLayer.h"

#include "View/ScreenCreate.h"

NewAllianceGiftLayer* NewAllianceGiftLayer::create() {
    return screen_create::zeroFilled<NewAllianceGiftLayer>(
        [](void* storage) { return new (storage) NewAllianceGiftLayer(); });
}

bool NewAllianceGiftLayer::init() { return TouchChainMiddleLayer::init(); }

bool NewAllianceGiftLayer::onClick(engine::Touch* /*touch*/) { return false; }

void NewAllianceGiftLayer::updateGift() {}
