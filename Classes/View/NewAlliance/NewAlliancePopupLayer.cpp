#include "View/NewAlliance/NewAlliancePopupLayer.h"

#include "View/ScreenCreate.h"

NewAlliancePopupLayer* NewAlliancePopupLayer::create() {
    return screen_create::zeroFilled<NewAlliancePopupLayer>(
        [](void* storage) { return new (storage) NewAlliancePopupLayer(); });
}

bool NewAlliancePopupLayer::init() { return TouchChainNodeLayer::init(); }

bool NewAlliancePopupLayer::onClick(engine::Touch* /*touch*/) { return false; }
