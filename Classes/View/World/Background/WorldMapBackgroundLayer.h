#pragma once
// Stand-in for the world map's scrollable background: its zoom and the layer
// of march animations on it. The tiles, their drawing and the animations
// come with the world map view; until then the world map builds no
// background, and the animation layer is none until one is set.
//
// GL thread only.

#include "View/ZoomScrollLayer.h"
#include "2d/Node.h"

class WorldMapAnimationLayer;

class WorldMapBackgroundLayer : public ZoomScrollLayer {
public:
    // Null when init fails.
    static WorldMapBackgroundLayer* create();

    bool onClick(engine::Touch* touch) override;

    WorldMapAnimationLayer* getAnimationLayer() const { return animationLayer_; }
    void setAnimationLayer(WorldMapAnimationLayer* layer) { animationLayer_ = layer; }

protected:
    WorldMapBackgroundLayer() = default;

private:
    WorldMapAnimationLayer* animationLayer_ = nullptr;
};
