#pragma once
// What the HUD's map parts ask of the world map view, the world controller
// and the world data, as the HUD drives them. The defaults ask the main
// scene's world map layer for its view's centre and whether the own city is
// on screen; before the map's background exists, the tile the map was last
// sent to (else the own city) stands for its centre. GL thread only.

#include <functional>
#include <memory>
#include <string>

#include "View/World/WorldMapLayer.h"
#include "base/Geometry.h"

class MainScene;

// The kingdom war of a kingdom as the HUD shows it.
struct KingdomWarInfo {
    // 0 to 3.
    int status = 0;
    // Time stamps, ms.
    int64_t countdown = 0;
    int64_t endTime = 0;
    std::string kingNickname;
    std::string kingAllianceShortName;
};

struct MapHudSources {
    // True when the own city is on screen.
    std::function<bool(WorldMapLayer*)> isHomeShowing;
    // The tile at the screen centre (x, y, server id).
    std::function<WorldPoint(WorldMapLayer*)> screenCenterCoordinate;
    // The view position (pixels) at the screen centre.
    std::function<engine::Vec2(WorldMapLayer*)> screenCenterPos;
    // The view position (pixels) of a tile.
    std::function<engine::Vec2(const WorldPoint&)> viewPos;
    // Closes the screens, switches to the world map and centres it on the tile.
    std::function<void(MainScene*, const WorldPoint&)> goToTile;
    // The kingdom war of the server id; null when not loaded.
    std::function<std::shared_ptr<const KingdomWarInfo>(int)> kingdomWar;

    static MapHudSources defaults();
    // For every call from then on.
    static void set(MapHudSources sources);
    static const MapHudSources& get();
};

// The place of the distance arrow: where the way from the screen centre in
// direction d leaves a screen of half sizes w and h, in coordinates about
// the centre; its rotation (degrees, clockwise) and whether its text turns
// upside down. No arrow for d = (0, 0): the city is at the centre.
struct DistanceArrowPlace {
    bool shown = false;
    engine::Vec2 point;
    float rotation = 0;
    bool flipped = false;
};
DistanceArrowPlace placeDistanceArrow(const engine::Vec2& d, float w, float h);
