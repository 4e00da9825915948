#pragma once
// The watchtower's list of incoming marches.
// Every member starts from its default, or 0, false or null.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include "View/ScrollLayer.h"

class NewBuildingTowerInfoLayer : public ScrollLayer {
public:
    static NewBuildingTowerInfoLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

protected:
    NewBuildingTowerInfoLayer() = default;
};
