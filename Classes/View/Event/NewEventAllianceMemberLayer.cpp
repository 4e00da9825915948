#include "View/Event/NewEventAllianceMemberLayer.h"

#include "View/ScreenCreate.h"

NewEventAllianceMemberLayer* NewEventAllianceMemberLayer::create() {
    return screen_create::zeroFilled<NewEventAllianceMemberLayer>(
        [](void* storage) { return new (storage) NewEventAllianceMemberLayer(); });
}

bool NewEventAllianceMemberLayer::init() { return TouchChainMiddleLayer::init(); }

bool NewEventAllianceMemberLayer::onClick(engine::Touch* /*touch*/) { return false; }
