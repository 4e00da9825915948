#include "Data/World/TileData.h"

int32_t TileData::generateOldId(int32_t x, int32_t y) {
    // Wraps instead of overflowing for coordinates far off any map.
    return static_cast<int32_t>(static_cast<int64_t>(x) + 2000LL * static_cast<int64_t>(y));
}
