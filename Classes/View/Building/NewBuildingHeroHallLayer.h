#pragma once
// The hero hall's child layer: the function text and two rows, each a name,
// a percentage from the hall's level row and a wrapped description. No taps,
// no requests. GL thread only.

#include <memory>

#include "View/Building/BuildingChildLayer.h"
#include "View/ScrollLayer.h"

namespace engine {
class Widget;
}

class NewBuildingHeroHallLayer : public ScrollLayer, public BuildingChildLayer {
public:
    static NewBuildingHeroHallLayer* create();
    static BuildingChildLayer* createChildLayer() { return create(); }

    ~NewBuildingHeroHallLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;
    void updateBuilding(std::shared_ptr<Building> building) override;
    void refreshView(std::shared_ptr<Building> building);

    engine::Widget* getTipWidget() const { return tipWidget; }
    engine::Widget* getFirstRowWidget() const { return firstRowWidget; }
    engine::Widget* getSecondRowWidget() const { return secondRowWidget; }

protected:
    template <typename Layer>
    friend Layer* buildingChildLayerCreate();
    NewBuildingHeroHallLayer() = default;

    engine::Widget* tipWidget = nullptr;
    engine::Widget* firstRowWidget = nullptr;
    engine::Widget* secondRowWidget = nullptr;
};
