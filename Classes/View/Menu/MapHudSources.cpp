#include "View/Menu/MapHudSources.h"

#include <cmath>
#include <memory>

#include "Data/GameUser.h"
#include "Data/Village.h"
#include "View/MainScene.h"
#include "View/World/MapViewArea.h"

namespace {

// Before the map's background exists (its sheet still loading): tiles from
// the centre within which the own city counts as on screen.
constexpr float kHomeReach = 3;

WorldPoint home() {
    GameUser* user = GameUser::getInstance();
    const std::shared_ptr<Village> city = user != nullptr ? user->getVillage() : nullptr;
    if (!city) return {};
    return {static_cast<float>(city->getX()), static_cast<float>(city->getY()),
            static_cast<float>(user->getWorldServerId())};
}

// Where the layer was last sent, else the own city.
WorldPoint centreOf(WorldMapLayer* map) { return map != nullptr && map->hasTarget() ? map->getTarget() : home(); }

bool hasBackground(WorldMapLayer* map) { return map != nullptr && map->getBackgroundLayer() != nullptr; }

// The point of the line through (0, 0) in direction d on the line through a
// and b; (0, 0) when they are parallel.
engine::Vec2 intersect(const engine::Vec2& d, const engine::Vec2& a, const engine::Vec2& b) {
    const float ex = b.x - a.x;
    const float ey = b.y - a.y;
    const float denominator = d.x * ey - d.y * ex;
    if (denominator == 0) return engine::Vec2(0, 0);
    const float t = (a.x * ey - a.y * ex) / denominator;
    return engine::Vec2(d.x * t, d.y * t);
}

}  // namespace

namespace map_hud {

// The map's view once it has its background; until then the tile it was
// sent to stands for its centre.
WorldPoint screenCenterCoordinate(WorldMapLayer* map) {
    return hasBackground(map) ? map->getScreenCenterCoordinate() : centreOf(map);
}

engine::Vec2 screenCenterPos(WorldMapLayer* map) {
    return hasBackground(map) ? map->getScreenCenterPos() : MapViewArea::getViewPos(centreOf(map));
}

bool isHomeShowing(WorldMapLayer* map) {
    if (hasBackground(map)) return map->isHomeShowing();
    const WorldPoint centre = centreOf(map);
    const WorldPoint city = home();
    return std::floor(centre.z) == std::floor(city.z) && std::fabs(centre.x - city.x) <= kHomeReach &&
           std::fabs(centre.y - city.y) <= kHomeReach;
}

void goToTile(MainScene* scene, const WorldPoint& tile) {
    if (scene == nullptr) return;
    scene->closeUILayers();
    if (scene->getSceneMode() != MainScene::World) scene->switchToWorldMode();
    if (WorldMapLayer* map = scene->getWorldMapLayer()) map->goTo(tile, true);
}

}  // namespace map_hud

DistanceArrowPlace placeDistanceArrow(const engine::Vec2& d, float w, float h) {
    DistanceArrowPlace place;
    if (d.x == 0 && d.y == 0) return place;
    place.shown = true;
    place.flipped = d.x <= 0;
    place.rotation = -std::atan2(d.y, d.x) * 57.2958f;
    const engine::Vec2 right = intersect(d, engine::Vec2(w, h), engine::Vec2(w, -h));
    const engine::Vec2 bottom = intersect(d, engine::Vec2(w, -h), engine::Vec2(-w, -h));
    const engine::Vec2 left = intersect(d, engine::Vec2(-w, -h), engine::Vec2(-w, h));
    const engine::Vec2 top = intersect(d, engine::Vec2(-w, h), engine::Vec2(w, h));
    if (d.x > 0 && right.y >= -h && right.y <= h) {
        place.point = right;
    } else if (d.y < 0 && bottom.x > -w && bottom.x < w) {
        place.point = bottom;
    } else if (d.x < 0 && left.y >= -h && left.y <= h) {
        place.point = left;
    } else {
        place.point = top;
    }
    return place;
}
