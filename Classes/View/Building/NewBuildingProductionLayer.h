#pragma once
// The child layer of the five resource fields (wood, iron, food, gold,
// stone): the function text, this field's output per hour, the troops' food
// upkeep (food field only), the city's storage limit and total output of the
// resource, and a button to the resource's item screen. Every refresh lays
// the content out again from the top with the city recomputed first; it sends
// no request. GL thread only.

#include <memory>

#include "Constants/ResourceType.h"
#include "View/Building/BuildingChildLayer.h"
#include "View/ScrollLayer.h"

namespace engine {
class Button;
class Widget;
}  // namespace engine

class NewBuildingProductionLayer : public ScrollLayer, public BuildingChildLayer {
public:
    static NewBuildingProductionLayer* create();
    static BuildingChildLayer* createChildLayer() { return create(); }

    ~NewBuildingProductionLayer() override;

    bool init() override;
    void updateBuilding(std::shared_ptr<Building> building) override;
    void refreshView(std::shared_ptr<Building> building);
    bool onClick(engine::Touch* touch) override;

    engine::Widget* getOutputRow() const { return outputRow; }
    engine::Widget* getUpkeepRow() const { return upkeepRow; }
    engine::Widget* getCapacityRow() const { return capacityRow; }
    engine::Widget* getTotalRow() const { return totalRow; }
    engine::Widget* getHeaderWidget() const { return headerWidget; }
    engine::Widget* getActionBar() const { return actionBar; }
    engine::Button* getResourceButton() const { return resourceButton; }
    engine::Button* getUpkeepInfoButton() const { return upkeepInfoButton; }
    ResourceType getResourceType() const { return resourceType; }
    int getBuildingId() const { return buildingId; }

protected:
    template <typename Layer>
    friend Layer* buildingChildLayerCreate();
    NewBuildingProductionLayer() = default;

    engine::Widget* headerWidget = nullptr;
    engine::Widget* outputRow = nullptr;
    engine::Widget* upkeepRow = nullptr;
    engine::Widget* capacityRow = nullptr;
    engine::Widget* totalRow = nullptr;
    engine::Widget* actionBar = nullptr;
    engine::Button* upkeepInfoButton = nullptr;
    engine::Button* resourceButton = nullptr;
    int buildingId = 0;
    ResourceType resourceType = WOOD;
};
