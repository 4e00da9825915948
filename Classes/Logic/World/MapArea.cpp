#include "Logic/World/MapArea.h"

#include <vector>

#include "Controller/WorldCrossServerController.h"
#include "Data/World/TileData.h"
#include "View/World/MapViewArea.h"
#include "base/Geometry.h"
#include "core/Clock.h"

namespace {
constexpr int32_t kGridWidth = WorldCrossServerController::kAllServerWidth;
constexpr int32_t kGridHeight = WorldCrossServerController::kAllServerHeight;

// Truncating division's remainder taken off: toward zero, so -5 becomes 0.
int32_t aligned(int32_t value, int32_t step) { return value - value % step; }

int32_t clampedMin(int32_t value, int32_t step, int32_t limit) {
    const int32_t v = aligned(value, step);
    if (v > limit) return limit;
    return v < 0 ? 0 : v;
}

int32_t clampedMax(int32_t value, int32_t step, int32_t min, int32_t limit) {
    int32_t v = aligned(value, step);
    if (v < min + step) v = min + step;
    return v > limit ? limit : v;
}
}  // namespace

MapArea::MapArea(int32_t x0, int32_t y0, int32_t x1, int32_t y1)
    : minX(clampedMin(x0, MapViewArea::kWidth, kGridWidth)),
      minY(clampedMin(y0, MapViewArea::kHeight, kGridHeight)),
      maxX(clampedMax(x1, MapViewArea::kWidth, minX, kGridWidth)),
      maxY(clampedMax(y1, MapViewArea::kHeight, minY, kGridHeight)),
      time(engine::Clock::steadyMillis()),
      requested(false) {}

int64_t MapArea::getMapAreaId(int32_t x, int32_t y) {
    const engine::Vec2 point(static_cast<float>(x), static_cast<float>(y));
    return TileData::generateId(MapViewArea::getTileFromAllServerTile(point));
}

void MapArea::addMapArea(Table& table, const MapArea& area) {
    // Ages on the steady reading: a time of day set back must not keep a lost
    // answer's block asked for, nor one set forward expire a block just sent.
    const int64_t now = engine::Clock::steadyMillis();
    std::vector<int64_t> expired;
    for (const auto& entry : table) {
        if (entry.second.time < now - kLifetimeMs) expired.push_back(entry.first);
    }
    for (int64_t id : expired) table.erase(id);

    // emplace never replaces: a record already held keeps its state.
    table.emplace(area.getMapAreaId(), MapArea(area.minX, area.minY, area.maxX, area.maxY));
}
