#include "View/NewAlliance/Member/NewAllianceMemberLayer.h"

#include "View/ScreenCreate.h"

NewAllianceMemberLayer* NewAllianceMemberLayer::create() {
    return screen_create::zeroFilled<NewAllianceMemberLayer>(
        [](void* storage) { return new (storage) NewAllianceMemberLayer(); });
}

bool NewAllianceMemberLayer::init() { return TouchChainMiddleLayer::init(); }

bool NewAllianceMemberLayer::onClick(engine::Touch* /*touch*/) { return false; }
