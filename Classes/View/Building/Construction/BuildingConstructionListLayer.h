#pragma once
// The buildings that can be built on a lot: a frame and the list.
// Every member starts from its default, or 0, false or null.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include "View/TouchChainMiddleLayer.h"

class BuildingConstructionItemsLayer;
namespace engine {
class Widget;
}

class BuildingConstructionListLayer : public TouchChainMiddleLayer {
public:
    static BuildingConstructionListLayer* create();

    ~BuildingConstructionListLayer() override;

    bool init() override;
    // Taps go to the list, a node of this screen's chain.
    bool onClick(engine::Touch* touch) override;

    // Makes the list on the first call, then fills it for the lot.
    void updateBuildingItems(int positionId);

    BuildingConstructionItemsLayer* getItemsLayer() const { return itemsLayer; }
    engine::Widget* getFrameWidget() const { return frameWidget; }

protected:
    BuildingConstructionListLayer() = default;

    BuildingConstructionItemsLayer* itemsLayer = nullptr;
    engine::Widget* frameWidget = nullptr;
};
