#pragma once
// A tile of one kingdom (per-server tile): x, y and the kingdom's server id,
// carried as floats. The map's rules read each component as its floor.
// Any thread: a plain value; no shared state.

#include <cmath>
#include <cstdint>

struct WorldPoint {
    float x = 0;
    float y = 0;
    float z = 0;
};

// The floor of a tile coordinate as a 32-bit int; false for a value that is
// not finite or whose floor lies outside the int range, which no tile has.
inline bool floorTileCoordinate(float value, int32_t& out) {
    if (!std::isfinite(value)) return false;
    const double floored = std::floor(static_cast<double>(value));
    if (floored < -2147483648.0 || floored > 2147483647.0) return false;
    out = static_cast<int32_t>(floored);
    return true;
}
