#pragma once
// The warehouse's child layer: the function text, a heading and one row per
// resource (food, wood, stone, iron, gold) with the amount the warehouse's
// level row protects; a resource without a positive amount has no row. The
// figures are the table's alone. No taps, no requests. GL thread only.

#include <memory>

#include "View/Building/BuildingChildLayer.h"
#include "View/ScrollLayer.h"

namespace engine {
class Widget;
}

class NewBuildingWarehouseLayer : public ScrollLayer, public BuildingChildLayer {
public:
    static NewBuildingWarehouseLayer* create();
    static BuildingChildLayer* createChildLayer() { return create(); }

    ~NewBuildingWarehouseLayer() override;

    bool init() override;
    void updateBuilding(std::shared_ptr<Building> building) override;
    void refreshView(std::shared_ptr<Building> building);
    bool onClick(engine::Touch* touch) override;

    // The amount of a "piece;amount" text: 0 unless it has exactly two pieces.
    static int protectedAmount(const std::string& para);

    engine::Widget* getHeaderWidget() const { return headerWidget; }
    engine::Widget* getSummaryWidget() const { return summaryWidget; }
    engine::Widget* getFoodRow() const { return foodRow; }
    engine::Widget* getWoodRow() const { return woodRow; }
    engine::Widget* getStoneRow() const { return stoneRow; }
    engine::Widget* getIronRow() const { return ironRow; }
    engine::Widget* getGoldRow() const { return goldRow; }
    int getBuildingId() const { return buildingId; }

protected:
    template <typename Layer>
    friend Layer* buildingChildLayerCreate();
    NewBuildingWarehouseLayer() = default;

    engine::Widget* headerWidget = nullptr;
    engine::Widget* summaryWidget = nullptr;
    engine::Widget* foodRow = nullptr;
    engine::Widget* woodRow = nullptr;
    engine::Widget* stoneRow = nullptr;
    engine::Widget* ironRow = nullptr;
    engine::Widget* goldRow = nullptr;
    int buildingId = 0;
};
