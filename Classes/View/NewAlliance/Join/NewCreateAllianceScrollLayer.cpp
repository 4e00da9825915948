#include "View/NewAlliance/Join/NewCreateAllianceScrollLayer.h"

#include "View/ScreenCreate.h"

NewCreateAllianceScrollLayer* NewCreateAllianceScrollLayer::create() {
    return screen_create::zeroFilled<NewCreateAllianceScrollLayer>([](void* storage) { return new (storage) NewCreateAllianceScrollLayer(); });
}

bool NewCreateAllianceScrollLayer::init() { return TouchChainMiddleLayer::init(); }

bool NewCreateAllianceScrollLayer::onClick(engine::Touch* /*touch*/) { return false; }
