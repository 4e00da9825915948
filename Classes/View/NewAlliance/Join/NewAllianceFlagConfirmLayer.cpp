#include "View/NewAlliance/Join/NewAllianceFlagConfirmLayer.h"

#include "View/ScreenCreate.h"

NewAllianceFlagConfirmLayer* NewAllianceFlagConfirmLayer::create() {
    return screen_create::zeroFilled<NewAllianceFlagConfirmLayer>(
        [](void* storage) { return new (storage) NewAllianceFlagConfirmLayer(); });
}

bool NewAllianceFlagConfirmLayer::init() { return ScrollLayer::init(); }

bool NewAllianceFlagConfirmLayer::onClick(engine::Touch* /*touch*/) { return false; }
