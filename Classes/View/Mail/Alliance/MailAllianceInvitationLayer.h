#pragma once
// An alliance's invitation mail.
// Its constructor sets its whole initial state: create does not clear the
// storage first.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include "View/TouchChainMiddleLayer.h"

class MailAllianceInvitationLayer : public TouchChainMiddleLayer {
public:
    static MailAllianceInvitationLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

protected:
    MailAllianceInvitationLayer();
};
