#include "View/NewAlliance/War/NewAllianceWarLayer.h"

#include "View/ScreenCreate.h"

NewAllianceWarLayer* NewAllianceWarLayer::create() {
    return screen_create::zeroFilled<NewAllianceWarLayer>(
        [](void* storage) { return new (storage) NewAllianceWarLayer(); });
}

bool NewAllianceWarLayer::init() { return TouchChainMiddleLayer::init(); }

bool NewAllianceWarLayer::onClick(engine::Touch* /*touch*/) { return false; }

void NewAllianceWarLayer::updateWars(WarTag tag) { warTag = tag; }
