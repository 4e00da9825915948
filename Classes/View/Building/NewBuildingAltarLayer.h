#pragma once
// The altar's child layer: the function text, the altar's four figures at
// its level from the description's info table, and its city buff: whether
// it runs, with the share of its time passed and the time left following the
// clock every second frame. No taps, no requests. GL thread only.

#include <cstdint>
#include <memory>

#include "View/Building/BuildingChildLayer.h"
#include "View/ScrollLayer.h"

class CityBuffData;
namespace engine {
class Widget;
}

class NewBuildingAltarLayer : public ScrollLayer, public BuildingChildLayer {
public:
    static constexpr int kAltarBuffId = 1320;

    static NewBuildingAltarLayer* create();
    static BuildingChildLayer* createChildLayer() { return create(); }

    ~NewBuildingAltarLayer() override;

    bool init() override;
    void update(float delta) override;
    bool onClick(engine::Touch* touch) override;
    void updateBuilding(std::shared_ptr<Building> building) override;

    bool hasBuff();
    std::shared_ptr<CityBuffData> getBuff();
    void updateBuff();

    engine::Widget* getTipWidget() const { return tipWidget; }
    engine::Widget* getLayoutWidget() const { return layoutWidget; }
    uint64_t getFrameCount() const { return frameCount; }

protected:
    template <typename Layer>
    friend Layer* buildingChildLayerCreate();
    NewBuildingAltarLayer() = default;

    engine::Widget* tipWidget = nullptr;
    engine::Widget* layoutWidget = nullptr;
    uint64_t frameCount = 0;
};
