#pragma once
// The requirements of a construction, an upgrade or a research.
// Every member starts from its default, or 0, false or null.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include <functional>

#include "View/TouchChainMiddleLayer.h"

class NewBuildingUpgradeLayer : public TouchChainMiddleLayer {
public:
    static NewBuildingUpgradeLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    // The refresh of the shown requirements; each fill sets and runs it.
    std::function<void()> doUpdateFunc = [] {};

protected:
    NewBuildingUpgradeLayer() = default;
};
