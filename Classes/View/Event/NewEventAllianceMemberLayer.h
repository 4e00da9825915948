#pragma once
// The event scores of the alliance's members.
// Every member starts from its default, or 0, false or null.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include "View/TouchChainMiddleLayer.h"

class NewEventAllianceMemberLayer : public TouchChainMiddleLayer {
public:
    static NewEventAllianceMemberLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

protected:
    NewEventAllianceMemberLayer() = default;
};
