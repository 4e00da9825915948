#include "View/Mail/Alliance/MailAllianceInvitationLayer.h"

MailAllianceInvitationLayer* MailAllianceInvitationLayer::create() {
    return engine::initAutoreleased(new MailAllianceInvitationLayer());
}

MailAllianceInvitationLayer::MailAllianceInvitationLayer() = default;

bool MailAllianceInvitationLayer::init() { return TouchChainMiddleLayer::init(); }

bool MailAllianceInvitationLayer::onClick(engine::Touch* /*touch*/) { return false; }
