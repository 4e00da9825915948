#pragma once
// The buildings that can be built on a lot.
// Every member starts from its default, or 0, false or null.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include "View/TouchChainMiddleLayer.h"

class BuildingConstructionListLayer : public TouchChainMiddleLayer {
public:
    static BuildingConstructionListLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

protected:
    BuildingConstructionListLayer() = default;
};
