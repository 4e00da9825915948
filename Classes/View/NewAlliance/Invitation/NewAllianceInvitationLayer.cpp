#include "View/NewAlliance/Invitation/NewAllianceInvitationLayer.h"

#include "View/ScreenCreate.h"

NewAllianceInvitationLayer* NewAllianceInvitationLayer::create() {
    return screen_create::zeroFilled<NewAllianceInvitationLayer>(
        [](void* storage) { return new (storage) NewAllianceInvitationLayer(); });
}

bool NewAllianceInvitationLayer::init() { return TouchChainMiddleLayer::init(); }

bool NewAllianceInvitationLayer::onClick(engine::Touch* /*touch*/) { return false; }

void NewAllianceInvitationLayer::showApplicantList() {}
