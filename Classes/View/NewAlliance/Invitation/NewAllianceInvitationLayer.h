#pragma once
// The alliance's applicants and the players it invited.
// Every member starts from its default, or 0, false or null.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include "View/TouchChainMiddleLayer.h"

class NewAllianceInvitationLayer : public TouchChainMiddleLayer {
public:
    static NewAllianceInvitationLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    // The opener's refresh: the applicants' tab.
    void showApplicantList();

protected:
    NewAllianceInvitationLayer() = default;
};
