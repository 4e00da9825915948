#include "View/Event/NewEventLayer.h"

#include "View/ScreenCreate.h"

NewEventLayer* NewEventLayer::create() {
    return screen_create::zeroFilled<NewEventLayer>([](void* storage) { return new (storage) NewEventLayer(); });
}

bool NewEventLayer::init() { return TouchChainMiddleLayer::init(); }

bool NewEventLayer::onClick(engine::Touch* /*touch*/) { return false; }

void NewEventLayer::loadingResourceFinished() {
    if (onResourceLoaded) onResourceLoaded();
}
