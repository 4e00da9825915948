#include "View/NewAlliance/NewAllianceLayer.h"

#include "View/ScreenCreate.h"

NewAllianceLayer* NewAllianceLayer::create() {
    return screen_create::zeroFilled<NewAllianceLayer>([](void* storage) { return new (storage) NewAllianceLayer(); });
}

bool NewAllianceLayer::init() { return TouchChainMiddleLayer::init(); }

bool NewAllianceLayer::onClick(engine::Touch* /*touch*/) { return false; }

void NewAllianceLayer::updateAllianceInfo() {}
