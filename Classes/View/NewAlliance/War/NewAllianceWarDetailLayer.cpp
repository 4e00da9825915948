#include "View/NewAlliance/War/NewAllianceWarDetailLayer.h"

#include "View/ScreenCreate.h"

NewAllianceWarDetailLayer* NewAllianceWarDetailLayer::create() {
    return screen_create::zeroFilled<NewAllianceWarDetailLayer>(
        [](void* storage) { return new (storage) NewAllianceWarDetailLayer(); });
}

bool NewAllianceWarDetailLayer::init() { return TouchChainMiddleLayer::init(); }

bool NewAllianceWarDetailLayer::onClick(engine::Touch* /*touch*/) { return false; }

void NewAllianceWarDetailLayer::updateWarDetail(int id) { warId = id; }

void NewAllianceWarDetailLayer::unlockSLot(int slot) { slotToUnlock = slot; }
