#include "View/Task/TickTaskLayer.h"

#include "View/ScreenCreate.h"

TickTaskLayer* TickTaskLayer::create() {
    return screen_create::zeroFilled<TickTaskLayer>([](void* storage) { return new (storage) TickTaskLayer(); });
}

bool TickTaskLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    scheduleUpdate();
    return true;
}

bool TickTaskLayer::onClick(engine::Touch* /*touch*/) { return false; }

void TickTaskLayer::update(float dt) {
    if (perSecond.add(dt)) updatePerSecond();
}

void TickTaskLayer::updatePerSecond() {}
