#pragma once
// What the HUD's map parts read of the world map view: its centre and whether
// the own city is on screen, from the main scene's world map layer; before
// the map's background exists (its sheet still loading), the tile the map was
// last sent to (else the own city) stands for its centre. GL thread only.

#include "View/World/WorldMapLayer.h"
#include "base/Geometry.h"

class MainScene;

namespace map_hud {

// True when the own city is on screen.
bool isHomeShowing(WorldMapLayer* map);
// The tile at the screen centre (x, y, server id).
WorldPoint screenCenterCoordinate(WorldMapLayer* map);
// The view position (pixels) at the screen centre.
engine::Vec2 screenCenterPos(WorldMapLayer* map);
// Closes the screens, switches to the world map and centres it on the tile.
void goToTile(MainScene* scene, const WorldPoint& tile);

}  // namespace map_hud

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
