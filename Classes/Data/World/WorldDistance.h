#pragma once
// The straight distance between two points of the world map (tiles or
// pixels), in single precision as marches and the map's windows measure it.
// Stateless; any thread.

#include <cmath>

#include "base/Geometry.h"

inline float worldDistance(const engine::Vec2& a, const engine::Vec2& b) {
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    return std::sqrt(dx * dx + dy * dy);
}
