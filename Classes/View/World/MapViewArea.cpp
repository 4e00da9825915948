#include "View/World/MapViewArea.h"

#include "Controller/WorldCrossServerController.h"

namespace {
int32_t floored(float value) {
    int32_t out = 0;
    return floorTileCoordinate(value, out) ? out : 0;
}
}  // namespace

MapViewArea::MapViewArea(const engine::Vec2& allServerTile)
    : MapViewArea(floored(allServerTile.x), floored(allServerTile.y)) {}

MapViewArea::MapViewArea(int32_t x, int32_t y) : minX_(x - x % kWidth), minY_(y - y % kHeight) {
    // Near the int limits the maximums would not fit: such a block stays at
    // the last aligned one that does.
    if (minX_ > INT32_MAX - kWidth) minX_ -= kWidth;
    if (minY_ > INT32_MAX - kHeight) minY_ -= kHeight;
}

engine::Vec2 MapViewArea::getAllServerTileFromTile(const WorldPoint& tile) {
    WorldCrossServerController* layout = WorldCrossServerController::getInstance();
    return layout != nullptr ? layout->getAllServerTile(tile) : engine::Vec2();
}

WorldPoint MapViewArea::getTileFromAllServerTile(const engine::Vec2& allServerTile) {
    WorldCrossServerController* layout = WorldCrossServerController::getInstance();
    return layout != nullptr ? layout->getTile(allServerTile) : WorldPoint();
}
