#pragma once
// Stand-in for the world map's scrollable background: its zoom and the layer
// of march animations on it. The tiles, their drawing and the animations
// come with the world map view; until then the world map builds no
// background, and the animation layer is none until one is set.
//
// GL thread only.

#include "Data/World/WorldPoint.h"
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

    // --- What the world map's scene root calls (filled by the background
    // layer's own work; until then the view only remembers its centre) ---
    void goTo(const WorldPoint& tile, bool animated, bool force);
    void goToHome(bool animated);
    void showAllScreen();
    void showNormalScreen();
    bool isHomeShowing();
    WorldPoint getScreenCenterCoordinate();
    engine::Vec2 getScreenCenterPos();
    engine::Vec2 getShowTileCenterPos();
    void showMoveCity(const WorldPoint& from, const WorldPoint& to);
    bool showMapAreas(bool force);
    bool showMapDatas();
    bool showMapAnimations();

protected:
    WorldMapBackgroundLayer() = default;

private:
    WorldMapAnimationLayer* animationLayer_ = nullptr;
    WorldPoint centre_;
};
