#include "View/NewAlliance/Shop/NewAllianceRackLayer.h"

#include "View/ScreenCreate.h"

NewAllianceRackLayer* NewAllianceRackLayer::create() {
    return screen_create::zeroFilled<NewAllianceRackLayer>(
        [](void* storage) { return new (storage) NewAllianceRackLayer(); });
}

bool NewAllianceRackLayer::init() { return TouchChainMiddleLayer::init(); }

bool NewAllianceRackLayer::onClick(engine::Touch* /*touch*/) { return false; }
