#pragma once
// The resource items by resource.
// Every member starts from its default, or 0, false or null.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include "Constants/ResourceType.h"
#include "View/TouchChainMiddleLayer.h"

class ItemResourceLayer : public TouchChainMiddleLayer {
public:
    static ItemResourceLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    void changeResourceTab(ResourceType type);
    // Opens on the resource's tab (its item rows are still to come).
    void updateResource(ResourceType type);
    ResourceType getSelectedResourceTab() const { return selectedTab; }

protected:
    ItemResourceLayer() = default;

    ResourceType selectedTab = STONE;
};
