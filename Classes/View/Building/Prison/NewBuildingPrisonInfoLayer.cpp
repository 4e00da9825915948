#include "View/Building/Prison/NewBuildingPrisonInfoLayer.h"

#include "View/ScreenCreate.h"

NewBuildingPrisonInfoLayer* NewBuildingPrisonInfoLayer::create() {
    return screen_create::zeroFilled<NewBuildingPrisonInfoLayer>(
        [](void* storage) { return new (storage) NewBuildingPrisonInfoLayer(); });
}

bool NewBuildingPrisonInfoLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    scheduleUpdate();
    return true;
}

bool NewBuildingPrisonInfoLayer::onClick(engine::Touch* /*touch*/) { return false; }

void NewBuildingPrisonInfoLayer::update(float dt) {
    ++frameCount;
    if (perSecond.add(dt)) updatePerSecond();
}

void NewBuildingPrisonInfoLayer::updatePerSecond() {}
