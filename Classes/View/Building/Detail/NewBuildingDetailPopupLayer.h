#pragma once
// The detail popup of a building or a technology.
// Every member starts from its default, or 0, false or null.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include "View/TouchChainNodeLayer.h"

class NewBuildingDetailPopupLayer : public TouchChainNodeLayer {
public:
    static NewBuildingDetailPopupLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

protected:
    NewBuildingDetailPopupLayer() = default;
};
