#pragma once
// The headquarters' part of the building screen: a tab bar (detail,
// overview) over the page of the active tab. Each page is made the first time
// its tab shows and kept. The detail tab shows when the screen opens.
// GL thread only.

#include <memory>

#include "View/Building/BuildingChildLayer.h"
#include "View/TouchChainMiddleLayer.h"

class BuildingHeadquartersDetailLayer;
class BuildingHeadquartersOverviewLayer;
namespace engine {
class Button;
class Widget;
}  // namespace engine

class BuildingHeadquartersLayer : public TouchChainMiddleLayer, public BuildingChildLayer {
public:
    static constexpr int kDetailOrder = 400;
    static constexpr int kOverviewOrder = 401;

    static BuildingHeadquartersLayer* create();
    static BuildingChildLayer* createChildLayer() { return create(); }
    ~BuildingHeadquartersLayer() override;

    bool init() override;
    void updateBuilding(std::shared_ptr<Building> building) override;
    bool onClick(engine::Touch* touch) override;

    // The kept building's tab; nothing when it no longer exists.
    void showDetailLayer();
    void showOverviewLayer();
    void showDetailLayer(std::shared_ptr<Building> building);
    void showOverviewLayer(std::shared_ptr<Building> building);
    void initDetailLayer();
    void initOverviewLayer();

    engine::Widget* getTabBar() const { return tabBar; }
    engine::Button* getDetailTab() const { return detailTab; }
    engine::Button* getOverviewTab() const { return overviewTab; }
    BuildingHeadquartersDetailLayer* getDetailPage() const { return detailPage; }
    BuildingHeadquartersOverviewLayer* getOverviewPage() const { return overviewPage; }

protected:
    template <typename Layer>
    friend Layer* buildingChildLayerCreate();
    BuildingHeadquartersLayer() = default;

    engine::Widget* tabBar = nullptr;
    engine::Button* detailTab = nullptr;
    engine::Button* overviewTab = nullptr;
    BuildingHeadquartersDetailLayer* detailPage = nullptr;
    BuildingHeadquartersOverviewLayer* overviewPage = nullptr;
    float pageHeight = 0;
    int buildingId = 0;
};
