#pragma once
// One row of "world_tile_properties": what a terrain image id shows. A plain
// copyable value; a missing column reads as 0 or "".
// Any thread: a plain value; no shared state.

#include <cstdint>
#include <string>

struct TileProperty {
    int32_t key = 0;       // the image id this row describes
    std::string name;      // display name of the terrain
    std::string type;      // terrain type; the world rules test "stop" and "neutral"
    std::string replace;   // replacement image without extension, or ""
    std::string icon;      // image name without extension
};
