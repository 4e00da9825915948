/*
 * Converts between kingdom tiles, the all-server grid and map pixels, and uses those conversions
 * to build blocks and to test points and march lines against them. Each constructor settles four
 * integer bounds and then runs init(), which derives the corner tiles, id, pixel corners and
 * rectangles once. Tile tests such as hasPoint compare in grid units, while the march tests work
 * in pixels against the stored corners. The layout singleton is asked again on each tile
 * conversion, but a block keeps what it answered at construction until init() is run again.
 * Without a layout, conversions yield zero points instead of failing.
 */
#include "View/World/MapViewArea.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Controller/WorldCrossServerController.h"
#include "Data/World/MarchQueue.h"
#include "Data/World/TileData.h"

namespace {
constexpr int32_t kLastColumn = 50687;
constexpr int32_t kLastRow = 101375;

int32_t floored(float value) {
    int32_t out = 0;
    return floorTileCoordinate(value, out) ? out : 0;
}

// Toward zero, 0 for what no int holds.
int32_t truncated(float value) {
    // The upper limit rounds to 2147483648 as a float, so >= is needed: that value itself would
    // pass a plain > and make the cast undefined.
    if (!std::isfinite(value) || value <= -2147483648.0f || value >= 2147483647.0f) return 0;
    return static_cast<int32_t>(value);
}

float cross(const engine::Vec2& s, const engine::Vec2& t) { return s.x * t.y - s.y * t.x; }
engine::Vec2 minus(const engine::Vec2& a, const engine::Vec2& b) { return {a.x - b.x, a.y - b.y}; }
bool isZero(const engine::Vec2& p) { return p.x == 0.0f && p.y == 0.0f; }

// Parametric crossing of two segments, both parameters in [0, 1]; parallel
// and collinear segments never cross.
bool segmentsCross(const engine::Vec2& a, const engine::Vec2& b, const engine::Vec2& c, const engine::Vec2& d) {
    const double rx = double(b.x) - a.x, ry = double(b.y) - a.y;
    const double sx = double(d.x) - c.x, sy = double(d.y) - c.y;
    // A zero-length segment also gives 0 here, so a march that starts and ends on one spot never
    // crosses anything.
    const double denominator = rx * sy - ry * sx;
    if (denominator == 0.0) return false;
    const double acx = double(c.x) - a.x, acy = double(c.y) - a.y;
    // t is the position along a-b and u the one along c-d, 0 at the first point and 1 at the
    // second.
    const double t = (acx * sy - acy * sx) / denominator;
    const double u = (acx * ry - acy * rx) / denominator;
    return t >= 0.0 && t <= 1.0 && u >= 0.0 && u <= 1.0;
}

// A point on a border counts as inside, because isSameSide accepts a zero product; neighbouring
// triangles therefore leave no gap between them.
bool inTriangle(const engine::Vec2& a, const engine::Vec2& b, const engine::Vec2& c, const engine::Vec2& p) {
    return isSameSide(a, b, c, p) && isSameSide(b, c, a, p) && isSameSide(c, a, b, p);
}
}  // namespace

MapViewArea::MapViewArea(const WorldPoint& tile) {
    const engine::Vec2 a = getAllServerTileFromTile(tile);
    alignTo(floored(a.x), floored(a.y));
}

MapViewArea::MapViewArea(const WorldPoint& from, const WorldPoint& to) {
    const engine::Vec2 a = getAllServerTileFromTile(from);
    const engine::Vec2 b = getAllServerTileFromTile(to);
    // The bounds keep the order of the arguments, so minX may exceed maxX; viewRect then has a
    // negative width, which viewRectHolds allows for.
    minX = truncated(a.x);
    minY = truncated(a.y);
    maxX = truncated(b.x);
    maxY = truncated(b.y);
    init();
}

MapViewArea::MapViewArea(const engine::Vec2& allServerTile) { alignTo(floored(allServerTile.x), floored(allServerTile.y)); }

MapViewArea::MapViewArea(int32_t x, int32_t y) { alignTo(x, y); }

void MapViewArea::alignTo(int32_t x, int32_t y) {
    // The remainder takes the sign of x, so alignment goes toward zero: 13 gives 8, and -3 gives
    // 0. Likewise row 37 gives 32.
    minX = x - x % kWidth;
    minY = y - y % kHeight;
    // Near the int limits the far bounds would not fit: such a block stays at
    // the last aligned one that does.
    if (minX > INT32_MAX - kWidth) minX -= kWidth;
    // For example, row 2147483647 aligns to 2147483632, whose far bound would overflow, so the
    // block starts at 2147483616 instead.
    if (minY > INT32_MAX - kHeight) minY -= kHeight;
    maxX = minX + kWidth;
    maxY = minY + kHeight;
    init();
}

// The steps depend on each other: the all-server corners come before the tiles made from them,
// minTile before the id, and the view corners before viewRect. All four bounds must be set first.
void MapViewArea::init() {
    const float x0 = static_cast<float>(minX), y0 = static_cast<float>(minY);
    const float x1 = static_cast<float>(maxX), y1 = static_cast<float>(maxY);
    minAllServerTile = engine::Vec2(x0, y0);
    maxAllServerTile = engine::Vec2(x1, y1);
    centerAllServerTile = engine::Vec2((x0 + x1) * 0.5f, (y0 + y1) * 0.5f);
    minTile = getTileFromAllServerTile(minAllServerTile);
    maxTile = getTileFromAllServerTile(maxAllServerTile);
    centerTile = getTileFromAllServerTile(centerAllServerTile);
    // The id depends on the first corner alone, so two spans that start on the same tile share it
    // whatever their far ends are.
    id = TileData::generateId(minTile);
    tileRect = engine::Rect(x0, y0, x1 - x0, y1 - y0);
    topLeftViewPos = getViewPosFromAllServerTile(engine::Vec2(x0, y0));
    bottomLeftViewPos = getViewPosFromAllServerTile(engine::Vec2(x0, y1));
    topRightViewPos = getViewPosFromAllServerTile(engine::Vec2(x1, y0));
    bottomRightViewPos = getViewPosFromAllServerTile(engine::Vec2(x1, y1));
    centerViewPos = getViewPosFromAllServerTile(centerAllServerTile);
    // Rows grow downward but pixels grow upward, so the origin is the corner at the largest row.
    // Columns 8 to 16 and rows 32 to 48 give x 1024, y 6484992 and a size of 1024 x 1024.
    viewRect = engine::Rect(bottomLeftViewPos.x, bottomLeftViewPos.y, topRightViewPos.x - bottomLeftViewPos.x,
                            topRightViewPos.y - bottomLeftViewPos.y);
}

bool MapViewArea::holdsAllServer(const engine::Vec2& a, int32_t widenX, int32_t widenY) const {
    // Widening is done in float, after the casts, so bounds near the int limits cannot overflow. A
    // NaN coordinate fails the comparisons and counts as outside.
    return static_cast<float>(minX) - static_cast<float>(widenX) <= a.x &&
           a.x <= static_cast<float>(maxX) + static_cast<float>(widenX) &&
           static_cast<float>(minY) - static_cast<float>(widenY) <= a.y &&
           a.y <= static_cast<float>(maxY) + static_cast<float>(widenY);
}

bool MapViewArea::onGrid() const {
    return minX >= 0 && minX <= WorldCrossServerController::kAllServerWidth && minY >= 0 &&
           minY <= WorldCrossServerController::kAllServerHeight;
}

bool MapViewArea::hasPoint(const WorldPoint& tile) const { return holdsAllServer(getAllServerTileFromTile(tile), 0, 0); }

bool MapViewArea::nearPoint(const WorldPoint& tile) const {
    // A block over columns 8 to 16 and rows 32 to 48 accepts columns 0 to 24 and rows 16 to 64.
    return holdsAllServer(getAllServerTileFromTile(tile), kWidth, kHeight);
}

bool MapViewArea::viewRectHolds(const engine::Vec2& p) const {
    const float left = std::min(viewRect.origin.x, viewRect.origin.x + viewRect.size.width);
    const float right = std::max(viewRect.origin.x, viewRect.origin.x + viewRect.size.width);
    const float bottom = std::min(viewRect.origin.y, viewRect.origin.y + viewRect.size.height);
    const float top = std::max(viewRect.origin.y, viewRect.origin.y + viewRect.size.height);
    return left <= p.x && p.x <= right && bottom <= p.y && p.y <= top;
}

bool MapViewArea::intersect(const MarchQueue& queue) const {
    const engine::Vec2 s = getStartScreenPoint(queue);
    const engine::Vec2 e = getEndScreenPoint(queue);
    // The ends are tested first because a line wholly inside crosses no edge, and a zero-length
    // one has no crossing at all.
    if (viewRectHolds(s) || viewRectHolds(e)) return true;
    // With both ends outside, the line must cross an edge to be seen. One running along an edge is
    // parallel to it but still meets the two adjoining edges.
    return segmentsCross(s, e, bottomLeftViewPos, topLeftViewPos) ||
           segmentsCross(s, e, topLeftViewPos, topRightViewPos) ||
           segmentsCross(s, e, topRightViewPos, bottomRightViewPos) ||
           segmentsCross(s, e, bottomRightViewPos, bottomLeftViewPos);
}

// The point where the visible part of the line from `from` (outside the
// block unless fromInside) to `to` begins, seen from `from`.
engine::Vec2 MapViewArea::clippedEnd(const engine::Vec2& from, const engine::Vec2& to, bool fromInside,
                                     bool toInside) const {
    if (fromInside) return from;
    const engine::Vec2 edges[4][2] = {{bottomLeftViewPos, topLeftViewPos},
                                      {topLeftViewPos, topRightViewPos},
                                      {topRightViewPos, bottomRightViewPos},
                                      {bottomRightViewPos, bottomLeftViewPos}};
    // With the far end inside, the line enters the convex block only once, so the first edge hit
    // is the answer and no distances need comparing.
    if (toInside) {
        for (const auto& edge : edges) {
            const engine::Vec2 p = getSegmentIntersectPoint(from, to, edge[0], edge[1]);
            if (!isZero(p)) return p;
        }
    }
    std::vector<engine::Vec2> crossings;
    for (const auto& edge : edges) {
        const engine::Vec2 p = getSegmentIntersectPoint(from, to, edge[0], edge[1]);
        if (!isZero(p)) crossings.push_back(p);
    }
    if (crossings.empty()) return engine::Vec2();
    // With both ends outside, the line may cross twice; the crossing nearest to `from` is where it
    // enters. At a corner two edges report practically the same point, and either will do.
    return *std::min_element(crossings.begin(), crossings.end(), [&from](const engine::Vec2& a, const engine::Vec2& b) {
        return distanceSquared(a, from) < distanceSquared(b, from);
    });
}

engine::Vec2 MapViewArea::getStartIntersectScreenPoint(const MarchQueue& queue) const {
    return clippedEnd(getStartScreenPoint(queue), getEndScreenPoint(queue), hasPoint(queue.getStartVec3()),
                      hasPoint(queue.getEndVec3()));
}

engine::Vec2 MapViewArea::getEndIntersectScreenPoint(const MarchQueue& queue) const {
    // The same search with the ends swapped: the crossing nearest to the march's end is where its
    // line leaves the block. An end inside the block is returned as it is.
    return clippedEnd(getEndScreenPoint(queue), getStartScreenPoint(queue), hasPoint(queue.getEndVec3()),
                      hasPoint(queue.getStartVec3()));
}

engine::Vec2 MapViewArea::getAllServerTileFromTile(const WorldPoint& tile) {
    WorldCrossServerController* layout = WorldCrossServerController::getInstance();
    return layout != nullptr ? layout->getAllServerTile(tile) : engine::Vec2();
}

WorldPoint MapViewArea::getTileFromAllServerTile(const engine::Vec2& allServerTile) {
    WorldCrossServerController* layout = WorldCrossServerController::getInstance();
    return layout != nullptr ? layout->getTile(allServerTile) : WorldPoint();
}

engine::Vec2 MapViewArea::getViewPosFromAllServerTile(const engine::Vec2& allServerTile) {
    // Column 8, row 32 becomes (1024, 6486016). Near the top edge a float holds only half-pixel
    // steps, so fractions of a row survive to about 1/128.
    return {allServerTile.x * kColumnPixels, kMapPixelSide - allServerTile.y * kRowPixels};
}

engine::Vec2 MapViewArea::getAllServerTileFromViewPos(const engine::Vec2& viewPos) {
    return {viewPos.x / kColumnPixels, (kMapPixelSide - viewPos.y) / kRowPixels};
}

engine::Vec2 MapViewArea::getViewPos(const WorldPoint& tile) {
    return getViewPosFromAllServerTile(getAllServerTileFromTile(tile));
}

WorldPoint MapViewArea::getTile(const engine::Vec2& viewPos) {
    return getTileFromAllServerTile(getAllServerTileFromViewPos(viewPos));
}

bool MapViewArea::isPositionInTile(const WorldPoint& tile, const engine::Vec2& p) {
    const engine::Vec2 c = getViewPos(tile);
    const engine::Vec2 left(c.x - 128.0f, c.y), right(c.x + 128.0f, c.y);
    const engine::Vec2 top(c.x, c.y + 64.0f), bottom(c.x, c.y - 64.0f);
    // A cheap bounding-box test rejects far points before the four triangles, which together form
    // the diamond, are tried. A point 60 right and 20 up of the centre is inside; 100 right and 20
    // up is in the box but outside the diamond.
    if (p.x < left.x || p.x > left.x + 256.0f || p.y < bottom.y || p.y > bottom.y + 128.0f) return false;
    return inTriangle(c, left, top, p) || inTriangle(c, left, bottom, p) || inTriangle(c, right, top, p) ||
           inTriangle(c, right, bottom, p);
}

WorldPoint MapViewArea::getValidTile(const engine::Vec2& viewPos) {
    const WorldPoint t = getTile(viewPos);
    const engine::Vec2 a = getAllServerTileFromTile(t);
    // Rounds to the nearest grid position: (8.6, 32) gives (9, 32), so columns 7 to 11 and rows 30
    // to 34 are searched.
    const int32_t cx = floored(a.x + 0.5f);
    const int32_t cy = floored(a.y + 0.5f);
    for (int32_t i = cx - 2; i <= cx + 2; ++i) {
        for (int32_t j = cy - 2; j <= cy + 2; ++j) {
            const WorldPoint k = getTileFromAllServerTile(engine::Vec2(static_cast<float>(i), static_cast<float>(j)));
            // Diamonds are two columns wide and two rows high, so they cover the map without
            // overlap only when centred where column and row have equal parity; other positions
            // are skipped.
            if (floored(k.x) % 2 != floored(k.y) % 2) continue;
            // A pixel on a shared border goes to the first match, the lowest column and then the
            // lowest row.
            if (isPositionInTile(k, viewPos)) return k;
        }
    }
    return t;
}

bool MapViewArea::isPointValid(const WorldPoint& tile) {
    WorldCrossServerController* layout = WorldCrossServerController::getInstance();
    return layout != nullptr && layout->isTileValid(tile);
}

int64_t MapViewArea::getId(const WorldPoint& tile) { return TileData::generateId(tile); }

engine::Vec2 MapViewArea::getStartScreenPoint(const MarchQueue& queue) { return getViewPos(queue.getStartVec3()); }

engine::Vec2 MapViewArea::getEndScreenPoint(const MarchQueue& queue) { return getViewPos(queue.getEndVec3()); }

int getWorldZOrder(int base, float allX, float allY) {
    // A column adds 2048 and a row 3072: base 5 at (8, 32) gives 5 + 15 * 1024 + 95 * 1024 =
    // 112645. Above 16777216 a float no longer holds every integer, so small differences in base
    // can vanish.
    const float depth = static_cast<float>(base) + (allX + allX - 1.0f) * 1024.0f + (allY * 3.0f - 1.0f) * 1024.0f;
    if (!std::isfinite(depth) || depth <= -2147483648.0f || depth >= 2147483647.0f) return base;
    return static_cast<int>(depth);
}

int getWorldZOrder(int base, const WorldPoint& tile) {
    const engine::Vec2 a = MapViewArea::getAllServerTileFromTile(tile);
    return getWorldZOrder(base, a.x, a.y);
}

bool isSameSide(const engine::Vec2& a, const engine::Vec2& b, const engine::Vec2& c, const engine::Vec2& p) {
    const engine::Vec2 u = minus(b, a);
    // Taking differences from a first keeps the products small even for large map coordinates. If
    // a equals b, both products are 0 and every point passes, so the line needs two distinct
    // points.
    return cross(u, minus(c, a)) * cross(u, minus(p, a)) >= 0.0f;
}

engine::Vec2 getSegmentIntersectPoint(const engine::Vec2& a, const engine::Vec2& b, const engine::Vec2& c,
                                      const engine::Vec2& d) {
    // In double, with a quarter of a square pixel of slack in the span tests:
    // a crossing on an axis-parallel edge computes a hair off the edge's
    // line, which an exact test would reject.
    constexpr double kSlack = 0.25;
    const double rx = double(b.x) - a.x, ry = double(b.y) - a.y;
    const double sx = double(d.x) - c.x, sy = double(d.y) - c.y;
    const double denominator = rx * sy - ry * sx;
    if (denominator == 0.0) return engine::Vec2();
    const double t = ((double(c.x) - a.x) * sy - (double(c.y) - a.y) * sx) / denominator;
    const double px = a.x + t * rx, py = a.y + t * ry;
    const engine::Vec2 p(static_cast<float>(px), static_cast<float>(py));
    // A real crossing at the origin looks the same as a miss to callers.
    if (isZero(p)) return p;
    // The product is negative between the ends and positive beyond them. On a vertical line, 0.1
    // pixel off gives 0.01 and passes, while on a 1024-pixel span the slack allows an overshoot of
    // only about 0.00024 pixel.
    if ((px - a.x) * (px - b.x) > kSlack || (py - a.y) * (py - b.y) > kSlack) return engine::Vec2();
    if ((px - c.x) * (px - d.x) > kSlack || (py - c.y) * (py - d.y) > kSlack) return engine::Vec2();
    return p;
}
