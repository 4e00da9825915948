// March paths: the straight line between two tiles cut at the kingdom borders
// it crosses and, in each kingdom, at the war-zone circle around the kingdom
// city, where marches walk slower.
#include <algorithm>
#include <cmath>

#include "Controller/WorldController.h"
#include "Controller/WorldCrossServerController.h"

namespace {

// City centre in the kingdom's own tile numbers, the same for every kingdom.
constexpr float kCityX = 256.0f;
constexpr float kCityY = 512.0f;
// A radius of 40 tiles, kept squared so that the circle test needs no root.
constexpr float kRadiusSquared = 1600.0f;
// The last column and row a march is taken from or to.
constexpr float kLastX = 510.0f;
constexpr float kLastY = 1022.0f;
// Kingdoms a march may cross; the grid is 99 kingdoms wide.
constexpr int kMostKingdomsCrossed = 2 * WorldCrossServerController::kGridSize;

engine::Vec2 allServerTile(const WorldPoint& tile) {
    return WorldCrossServerController::getInstance()->getAllServerTile(tile);
}

// The way back from the shared plane; the z of the result names the kingdom the point lies in.
WorldPoint perServerTile(const engine::Vec2& tile) { return WorldCrossServerController::getInstance()->getTile(tile); }

// Zero for parallel vectors, which segmentsMeet uses to detect lines without a single crossing.
float cross(const engine::Vec2& a, const engine::Vec2& b) { return a.x * b.y - a.y * b.x; }

engine::Vec2 minus(const engine::Vec2& a, const engine::Vec2& b) { return {a.x - b.x, a.y - b.y}; }

// The line parameter s along a-b of its crossing with p-q, when the segments meet.
bool segmentsMeet(const engine::Vec2& a, const engine::Vec2& b, const engine::Vec2& p, const engine::Vec2& q, float& s) {
    // Solves a + s * ab = p + t * pq with cross products. For a (0, 0), b (10, 0), p (4, -2), q
    // (4, 2) the denominator is 40, s = 16 / 40 = 0.4 and t = 20 / 40 = 0.5, so they meet at (4,
    // 0).
    const engine::Vec2 ab = minus(b, a);
    const engine::Vec2 pq = minus(q, p);
    if ((ab.x == 0 && ab.y == 0) || (pq.x == 0 && pq.y == 0)) return false;
    const float denominator = cross(ab, pq);
    // Parallel segments count as not meeting, even when one lies on the other.
    if (denominator == 0) return false;
    const engine::Vec2 ap = minus(p, a);
    // s is written before the range test, so it is meaningful to a caller only when the result is
    // true.
    s = cross(ap, pq) / denominator;
    const float t = cross(ap, ab) / denominator;
    return s >= 0 && s <= 1 && t >= 0 && t <= 1;
}

// The all-server tile moved into its kingdom's columns 0..510 and rows 0..1022.
engine::Vec2 clampIntoKingdom(const engine::Vec2& tile) {
    // Keeps the kingdom and changes just the place in it: a local (511.5, 1023) becomes (510,
    // 1022).
    WorldPoint local = perServerTile(tile);
    local.x = std::min(std::max(local.x, 0.0f), kLastX);
    local.y = std::min(std::max(local.y, 0.0f), kLastY);
    return allServerTile(local);
}

// The kingdom's rectangle through the corners, in the order F-H, H-J, J-L,
// L-F, each corner moved by `out` tiles away from the kingdom.
MarchBorders kingdomBorders(float serverId, float out) {
    // The corners are taken in local numbers and converted, so the rectangle lies on the shared
    // plane, where `out` widens it on all four sides. With 2, corner F moves 2 left and 2 up in y.
    const engine::Vec2 f = allServerTile({0, kLastY, serverId});
    const engine::Vec2 h = allServerTile({0, 0, serverId});
    const engine::Vec2 j = allServerTile({kLastX, 0, serverId});
    const engine::Vec2 l = allServerTile({kLastX, kLastY, serverId});
    const engine::Vec2 q(f.x - out, f.y + out);
    const engine::Vec2 s(h.x - out, h.y - out);
    const engine::Vec2 u(j.x + out, j.y - out);
    const engine::Vec2 v(l.x + out, l.y + out);
    return {{q, s}, {s, u}, {u, v}, {v, q}};
}

// Walks kingdom by kingdom. If both clamped ends share a kingdom, one leg finishes the march.
// Otherwise it adds a leg up to the border, steps past it and repeats from there until the
// target's kingdom is reached.
void appendLegs(const engine::Vec2& from, const engine::Vec2& to, int depth, MarchLegs& legs) {
    WorldCrossServerController* layout = WorldCrossServerController::getInstance();
    const engine::Vec2 u = clampIntoKingdom(from);
    const engine::Vec2 c = clampIntoKingdom(to);
    if (layout->isAllServerTileInSameServer(u, c)) {
        legs.push_back(WorldController::getMarchPointsWithWarZoneInSameServer(perServerTile(u), perServerTile(c)));
        return;
    }
    const float serverId = perServerTile(u).z;
    const MarchBorders inner = kingdomBorders(serverId, 0);
    const MarchBorders outer = kingdomBorders(serverId, 2);
    // The depth limit guarantees that the recursion ends. Both rectangles must be crossed, since
    // getIntersectPointOfBorders has no usable answer otherwise.
    if (depth < kMostKingdomsCrossed && isSegmentIntersectBorders(u, c, inner) &&
        isSegmentIntersectBorders(u, c, outer)) {
        const engine::Vec2 i = getIntersectPointOfBorders(u, c, inner);
        // The next leg starts 2 tiles outside the border; starting on the border itself would
        // leave the point in the kingdom being left.
        const engine::Vec2 k = getIntersectPointOfBorders(u, c, outer);
        // The border point can carry a fixed false: the circle spans columns 216 to 296 and rows
        // 472 to 552, far from the edges.
        legs.push_back({MarchPoint(u, isInWarZoneCircle(u)), MarchPoint(i, false)});
        if (layout->isAllServerTileInSameServer(k, c)) {
            legs.push_back(WorldController::getMarchPointsWithWarZoneInSameServer(perServerTile(k), perServerTile(c)));
        } else {
            appendLegs(k, c, depth + 1, legs);
        }
        return;
    }
    // Fallback when the limit is reached or no crossing is found: one straight leg to the target,
    // so that the path still arrives.
    legs.push_back({MarchPoint(u, isInWarZoneCircle(u)), MarchPoint(c, isInWarZoneCircle(c))});
}

}  // namespace

// Looks at local x and y and ignores the kingdom. The rim belongs to the circle: (296, 512) gives
// 1600 and is inside, (297, 512) gives 1681 and is outside.
bool isInWarZoneCircle(const WorldPoint& tile) {
    const float dx = tile.x - kCityX;
    const float dy = tile.y - kCityY;
    return dx * dx + dy * dy <= kRadiusSquared;
}

bool isInWarZoneCircle(const engine::Vec2& allServerTile) { return isInWarZoneCircle(perServerTile(allServerTile)); }

bool isSegmentIntersectBorders(const engine::Vec2& a, const engine::Vec2& b, const MarchBorders& borders) {
    float s = 0;
    for (const std::vector<engine::Vec2>& border : borders) {
        if (border.size() >= 2 && segmentsMeet(a, b, border[0], border[1], s)) return true;
    }
    return false;
}

// Returns the crossing with the first border in list order, not the one nearest to a. The (0, 0)
// at the end looks like an ordinary point, so test with isSegmentIntersectBorders beforehand.
engine::Vec2 getIntersectPointOfBorders(const engine::Vec2& a, const engine::Vec2& b, const MarchBorders& borders) {
    float s = 0;
    for (const std::vector<engine::Vec2>& border : borders) {
        if (border.size() >= 2 && segmentsMeet(a, b, border[0], border[1], s)) {
            return {a.x + s * (b.x - a.x), a.y + s * (b.y - a.y)};
        }
    }
    return {0, 0};
}

// Returns the two ends plus up to two circle crossings, in marching order and on the shared plane.
// The circle is solved in numbers relative to the city, and the crossings are converted at the
// end.
MarchPath WorldController::getMarchPointsWithWarZoneInSameServer(const WorldPoint& from, const WorldPoint& to) {
    const bool fromInside = isInWarZoneCircle(from);
    const bool toInside = isInWarZoneCircle(to);
    const engine::Vec2 start = allServerTile(from);
    const engine::Vec2 end = allServerTile(to);
    if (fromInside && toInside) return {MarchPoint(start, true), MarchPoint(end, true)};
    const MarchPath straight = {MarchPoint(start, false), MarchPoint(end, false)};

    // The line A x + B y + C = 0 through both ends, relative to the city.
    const double x1 = static_cast<float>(from.x - kCityX);
    const double y1 = static_cast<float>(from.y - kCityY);
    const double x2 = static_cast<float>(to.x - kCityX);
    const double y2 = static_cast<float>(to.y - kCityY);
    // From (200, 512) to (312, 512) this gives a = 0, b = 112, c = 0. The roots below are 40 and
    // -40, so the march crosses the circle at columns 296 and 216.
    const double a = -(y2 - y1);
    const double b = x2 - x1;
    const double c = (y2 - y1) * x1 - (x2 - x1) * y1;
    // Its crossings with x^2 + y^2 = 1600.
    const double p = a * a + b * b;
    // Putting y = -(a x + c) / b into the circle's equation and multiplying by b * b gives p x^2 +
    // q x + r = 0.
    const double q = 2 * a * c;
    const double r = c * c - 1600.0 * b * b;
    const double d = q * q - 4 * p * r;
    // A negative d means that the line misses the circle, as a march along row 600 does, 88 tiles
    // from the city. p is 0 when both ends are the same tile, and would be a divisor below.
    if (d < 0 || p == 0 || !std::isfinite(d)) return straight;
    // A line that merely touches the circle spends no way inside it.
    if (d == 0 && !fromInside && !toInside) return straight;
    const double root = std::sqrt(d);
    double xA = (root - q) / (2 * p);
    double xB = (-q - root) / (2 * p);
    double yA = 0;
    double yB = 0;
    bool horizontal = false;
    if (xA == xB || b == 0) {
        // A vertical line: the two points of the circle at that x.
        yA = -std::sqrt(std::max(0.0, 1600.0 - xA * xA));
        // The max keeps a tiny negative rounding error from turning the root into NaN.
        yB = std::sqrt(std::max(0.0, 1600.0 - xB * xB));
    } else {
        yA = (-a * xA - c) / b;
        yB = (-a * xB - c) / b;
        if (yA == yB) {
            horizontal = true;
            // Taken straight from the start tile, because the range test below then allows exactly
            // one row and a rounding error would drop both crossings. It is already a kingdom row,
            // so the shift by kCityY is skipped for it.
            yA = yB = from.y;
        }
    }
    xA += kCityX;
    xB += kCityX;
    if (!horizontal) {
        yA += kCityY;
        yB += kCityY;
    }

    // The equation describes an endless line. This box keeps the crossings between the two ends,
    // so a march from outside to the city retains the entry and loses the exit.
    const double minX = std::min(from.x, to.x);
    const double maxX = std::max(from.x, to.x);
    const double minY = std::min(from.y, to.y);
    const double maxY = std::max(from.y, to.y);
    MarchPath path = {MarchPoint(start, fromInside)};
    for (const auto& [x, y] : {std::make_pair(xA, yA), std::make_pair(xB, yB)}) {
        if (x >= minX && x <= maxX && y >= minY && y <= maxY) {
            path.emplace_back(allServerTile({static_cast<float>(x), static_cast<float>(y), from.z}), true);
        }
    }
    path.emplace_back(end, toInside);

    // Along the march: by x, or by y for a march along a column.
    if (from.x < to.x) {
        // Sorting is needed because xA is the larger root and was added first, which is the wrong
        // way round for a march toward higher columns.
        std::sort(path.begin(), path.end(), [](const MarchPoint& l, const MarchPoint& r) { return l.x < r.x; });
    } else if (from.x > to.x) {
        std::sort(path.begin(), path.end(), [](const MarchPoint& l, const MarchPoint& r) { return l.x > r.x; });
    } else if (from.y < to.y) {
        std::sort(path.begin(), path.end(), [](const MarchPoint& l, const MarchPoint& r) { return l.y < r.y; });
    } else {
        std::sort(path.begin(), path.end(), [](const MarchPoint& l, const MarchPoint& r) { return l.y > r.y; });
    }
    return path;
}

MarchLegs WorldController::getMarchPointsWithDifferentServer(const engine::Vec2& from, const engine::Vec2& to) {
    MarchLegs legs;
    appendLegs(from, to, 0, legs);
    return legs;
}

MarchPath WorldController::getMarchPointsWithWarZone(const WorldPoint& from, const WorldPoint& to) {
    // Within one kingdom there are no borders to cut at, so the circle alone matters.
    if (std::floor(from.z) == std::floor(to.z)) return getMarchPointsWithWarZoneInSameServer(from, to);
    MarchPath path;
    for (const MarchPath& leg : getMarchPointsWithDifferentServer(allServerTile(from), allServerTile(to))) {
        if (leg.size() < 2) continue;
        // A leg that ends at a border holds just its two ends, without circle crossings, so each
        // leg is cut again here from its first and last point.
        const MarchPath part = getMarchPointsWithWarZoneInSameServer(perServerTile(leg.front()), perServerTile(leg.back()));
        // The border point of one part and the start of the next are both kept, so the short step
        // between kingdoms is also a piece with its own time.
        path.insert(path.end(), part.begin(), part.end());
    }
    return path;
}
