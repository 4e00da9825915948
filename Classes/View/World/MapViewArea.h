#pragma once
// The world map view's block: 8 x 16 all-server tiles. Its minimums are the
// floored all-server tile it was made from, aligned toward zero to multiples
// of 8 and 16 and not clamped (at the grid's edges they can lie outside it);
// its maximums are the minimums + 8 and + 16. The two conversions between a
// per-server tile and an all-server tile go through the kingdom layout.
//
// A value; any thread.

#include <cstdint>

#include "Data/World/WorldPoint.h"
#include "base/Geometry.h"

class MapViewArea {
public:
    static constexpr int32_t kWidth = 8;
    static constexpr int32_t kHeight = 16;

    // The block holding the all-server tile; a coordinate that is not finite
    // or beyond the int range counts as 0.
    explicit MapViewArea(const engine::Vec2& allServerTile);
    // The block whose first column and row are given (aligned toward zero).
    MapViewArea(int32_t x, int32_t y);

    int32_t getMinX() const { return minX_; }
    int32_t getMinY() const { return minY_; }
    int32_t getMaxX() const { return minX_ + kWidth; }
    int32_t getMaxY() const { return minY_ + kHeight; }

    // The all-server tile of a per-server tile, fractions kept.
    static engine::Vec2 getAllServerTileFromTile(const WorldPoint& tile);
    // The per-server tile holding an all-server tile; (0, 0, 0) in no kingdom.
    static WorldPoint getTileFromAllServerTile(const engine::Vec2& allServerTile);

private:
    int32_t minX_;
    int32_t minY_;
};
