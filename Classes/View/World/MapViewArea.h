#pragma once
// The world map's geometry and its block, `MapViewArea`: 8 x 16 tiles of the
// all-server grid (or any span between two tiles). A tile of one kingdom maps
// to the all-server grid through the kingdom layout, and the all-server grid
// to map pixels: x * 128 across, 6488064 - y * 64 up, so row 0 is the top
// edge and a tile's diamond is 256 x 128 pixels around its view position.
//
// Blocks count both far bounds as inside: a tile on a shared edge belongs to
// both neighbours. The lines of marches are clipped to a block here; a miss
// is the point (0, 0).
//
// A value; GL thread (the layout's cells are the only shared state read).

#include <cstdint>

#include "Data/World/WorldPoint.h"
#include "base/Geometry.h"

class MarchQueue;

class MapViewArea {
public:
    static constexpr int32_t kWidth = 8;
    static constexpr int32_t kHeight = 16;
    // Map pixels per all-server column and row, and the grid's pixel side.
    static constexpr float kColumnPixels = 128.0f;
    static constexpr float kRowPixels = 64.0f;
    static constexpr float kMapPixelSide = 6488064.0f;

    // The standard block that holds the tile.
    explicit MapViewArea(const WorldPoint& tile);
    // The span from one tile's all-server position to another's, truncated
    // toward zero, neither aligned nor ordered.
    MapViewArea(const WorldPoint& from, const WorldPoint& to);
    // The standard block holding the all-server tile; a coordinate that is
    // not finite or beyond the int range counts as 0.
    explicit MapViewArea(const engine::Vec2& allServerTile);
    // The standard block whose first column and row are given (aligned
    // toward zero).
    MapViewArea(int32_t x, int32_t y);

    // Derives every other field from the four bounds.
    void init();

    int32_t getMinX() const { return minX; }
    int32_t getMinY() const { return minY; }
    int32_t getMaxX() const { return maxX; }
    int32_t getMaxY() const { return maxY; }
    int64_t getId() const { return id; }
    const WorldPoint& getMinTile() const { return minTile; }
    const WorldPoint& getMaxTile() const { return maxTile; }
    const WorldPoint& getCenterTile() const { return centerTile; }
    const engine::Vec2& getMinAllServerTile() const { return minAllServerTile; }
    const engine::Vec2& getMaxAllServerTile() const { return maxAllServerTile; }
    const engine::Vec2& getCenterAllServerTile() const { return centerAllServerTile; }
    const engine::Rect& getViewRect() const { return viewRect; }
    const engine::Rect& getTileRect() const { return tileRect; }
    const engine::Vec2& getTopLeftViewPos() const { return topLeftViewPos; }
    const engine::Vec2& getBottomLeftViewPos() const { return bottomLeftViewPos; }
    const engine::Vec2& getTopRightViewPos() const { return topRightViewPos; }
    const engine::Vec2& getBottomRightViewPos() const { return bottomRightViewPos; }
    const engine::Vec2& getCenterViewPos() const { return centerViewPos; }

    // The block's first column and row lie on the all-server grid, both far
    // edges included: blocks at the outer edge are never asked of the server.
    bool onGrid() const;
    // The tile lies in the block, both far bounds included.
    bool hasPoint(const WorldPoint& tile) const;
    // The tile lies in the block widened by one block on every side.
    bool nearPoint(const WorldPoint& tile) const;
    // Some part of the march's straight line lies in the view rectangle.
    bool intersect(const MarchQueue& queue) const;
    // Where the visible part of the march's line in the block begins / ends;
    // (0, 0) when the line misses the block.
    engine::Vec2 getStartIntersectScreenPoint(const MarchQueue& queue) const;
    engine::Vec2 getEndIntersectScreenPoint(const MarchQueue& queue) const;

    // The all-server tile of a per-server tile, fractions kept; (0, 0) for a
    // kingdom missing from the layout.
    static engine::Vec2 getAllServerTileFromTile(const WorldPoint& tile);
    // The per-server tile holding an all-server tile, fractions kept;
    // (0, 0, 0) in no kingdom.
    static WorldPoint getTileFromAllServerTile(const engine::Vec2& allServerTile);
    static engine::Vec2 getViewPosFromAllServerTile(const engine::Vec2& allServerTile);
    static engine::Vec2 getAllServerTileFromViewPos(const engine::Vec2& viewPos);
    static engine::Vec2 getViewPos(const WorldPoint& tile);
    // The tile under a map pixel, fractions kept.
    static WorldPoint getTile(const engine::Vec2& viewPos);
    // The tile whose diamond holds the map pixel; the fractional tile when
    // none of the 25 around it does.
    static WorldPoint getValidTile(const engine::Vec2& viewPos);
    // The point lies in the tile's diamond, its border included.
    static bool isPositionInTile(const WorldPoint& tile, const engine::Vec2& viewPos);
    static bool isPointValid(const WorldPoint& tile);
    static int64_t getId(const MapViewArea& area) { return area.getId(); }
    // The tile id of the tile itself (not of its block).
    static int64_t getId(const WorldPoint& tile);
    static engine::Vec2 getStartScreenPoint(const MarchQueue& queue);
    static engine::Vec2 getStartScreenPoint(const WorldPoint& tile) { return getViewPos(tile); }
    static engine::Vec2 getEndScreenPoint(const MarchQueue& queue);
    static engine::Vec2 getEndScreenPoint(const WorldPoint& tile) { return getViewPos(tile); }

private:
    // Sets the four bounds of the standard block holding the floored
    // all-server position.
    void alignTo(int32_t x, int32_t y);
    bool holdsAllServer(const engine::Vec2& a, int32_t widenX, int32_t widenY) const;
    bool viewRectHolds(const engine::Vec2& p) const;
    engine::Vec2 clippedEnd(const engine::Vec2& from, const engine::Vec2& to, bool fromInside,
                            bool toInside) const;

    WorldPoint minTile;
    WorldPoint maxTile;
    WorldPoint centerTile;
    engine::Vec2 minAllServerTile;
    engine::Vec2 maxAllServerTile;
    engine::Vec2 centerAllServerTile;
    int32_t minX = 0;
    int32_t minY = 0;
    int32_t maxX = 0;
    int32_t maxY = 0;
    int64_t id = 0;
    engine::Rect viewRect;
    engine::Rect tileRect;
    engine::Vec2 topLeftViewPos;
    engine::Vec2 bottomLeftViewPos;
    engine::Vec2 topRightViewPos;
    engine::Vec2 bottomRightViewPos;
    engine::Vec2 centerViewPos;
};

// The drawing depth of a map sprite at an all-server position: base +
// (2x - 1) * 1024 + (3y - 1) * 1024 in single precision, truncated.
int getWorldZOrder(int base, float allX, float allY);
int getWorldZOrder(int base, const WorldPoint& tile);
// c and p lie on the same side of the line through a and b (on it counts).
bool isSameSide(const engine::Vec2& a, const engine::Vec2& b, const engine::Vec2& c, const engine::Vec2& p);
// Where segments a-b and c-d cross, ends included; (0, 0) when they do not
// (parallel and collinear segments never cross).
engine::Vec2 getSegmentIntersectPoint(const engine::Vec2& a, const engine::Vec2& b, const engine::Vec2& c,
                                      const engine::Vec2& d);
