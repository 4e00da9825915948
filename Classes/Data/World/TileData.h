#pragma once
// Stand-in for one world tile's data: only the key of a tile position that the
// tile lookups share. The tile record comes with the world map data.

#include <cstdint>

class TileData {
public:
    // The key of the tile (x, y) within one map: x + 2000 * y.
    static int32_t generateOldId(int32_t x, int32_t y);
};
