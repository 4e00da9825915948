#include "View/NewAlliance/Join/NewJoinInvitationLayer.h"

#include "View/ScreenCreate.h"

NewJoinInvitationLayer* NewJoinInvitationLayer::create() {
    return screen_create::zeroFilled<NewJoinInvitationLayer>([](void* storage) { return new (storage) NewJoinInvitationLayer(); });
}

bool NewJoinInvitationLayer::init() { return TouchChainMiddleLayer::init(); }

bool NewJoinInvitationLayer::onClick(engine::Touch* /*touch*/) { return false; }
