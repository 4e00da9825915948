#include "View/NewAlliance/Join/NewAllianceFlagLayer.h"

#include "View/ScreenCreate.h"

NewAllianceFlagLayer* NewAllianceFlagLayer::create() {
    return screen_create::zeroFilled<NewAllianceFlagLayer>(
        [](void* storage) { return new (storage) NewAllianceFlagLayer(); });
}

bool NewAllianceFlagLayer::init() { return TouchChainMiddleLayer::init(); }

bool NewAllianceFlagLayer::onClick(engine::Touch* /*touch*/) { return false; }

void NewAllianceFlagLayer::confirmChosenFlag() {
    if (setFlagCallback) setFlagCallback(shape, colour, icon);
}
