#pragma once
// The privileges of each alliance rank.
// Every member starts from its default, or 0, false or null.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include "View/TouchChainMiddleLayer.h"

class NewAllianceRankLayer : public TouchChainMiddleLayer {
public:
    static NewAllianceRankLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

protected:
    NewAllianceRankLayer() = default;
};
