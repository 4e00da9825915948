#pragma once
// The world map of the main scene (tag, local z-order and touch-chain
// priority 4). Its background, tiles and marches come with the world map's
// own work; until then it has no background layer: a go-to only stores its
// target, and the screen modes change nothing.
//
// GL thread only.

#include "Data/World/WorldPoint.h"
#include "View/TouchChainMiddleLayer.h"

class WorldMapBackgroundLayer;
class WorldWindowLayer;

class WorldMapLayer : public TouchChainMiddleLayer {
public:
    static constexpr int kTag = 4;

    static WorldMapLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    // Replaces any earlier window layer; no check.
    void setWindowLayer(WorldWindowLayer* layer) { windowLayer = layer; }
    WorldWindowLayer* getWindowLayer() const { return windowLayer; }
    // The scrollable background, none until the world map view builds one.
    void setBackgroundLayer(WorldMapBackgroundLayer* layer) { backgroundLayer = layer; }
    WorldMapBackgroundLayer* getBackgroundLayer() const { return backgroundLayer; }
    void updateWorldMap();
    // Centres the map on the tile once the background exists; the flag has
    // no effect.
    void goTo(const WorldPoint& point, bool animated);
    const WorldPoint& getTarget() const { return target; }
    bool hasTarget() const { return targetSet; }
    void showTutorialWindow();
    void showNormalScreen();
    void showAllScreen();

protected:
    WorldMapLayer();

private:
    WorldWindowLayer* windowLayer = nullptr;
    WorldMapBackgroundLayer* backgroundLayer = nullptr;
    WorldPoint target;
    bool targetSet = false;
};
