#pragma once
// The alliance shop's rack, stocked by the leaders.
// Every member starts from its default, or 0, false or null.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include "View/TouchChainMiddleLayer.h"

class NewAllianceRackLayer : public TouchChainMiddleLayer {
public:
    static NewAllianceRackLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

protected:
    NewAllianceRackLayer() = default;
};
