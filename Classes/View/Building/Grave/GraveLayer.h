#pragma once
// The grave: the fallen troops.
// Every member starts from its default, or 0, false or null.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include "View/TouchChainMiddleLayer.h"

class GraveLayer : public TouchChainMiddleLayer {
public:
    static GraveLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

protected:
    GraveLayer() = default;
};
