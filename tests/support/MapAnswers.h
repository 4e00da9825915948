#pragma once
// Map answers as the game server sends them, for tests and benchmarks: the
// tiles of whole map areas (every tile of equal parity in each 8 x 16 block,
// 64 per block) and other players' marches crossing them.

#include <cstdint>
#include <string>

#include "Data/World/TileData.h"
#include "Logic/World/MapArea.h"
#include "View/World/MapViewArea.h"
#include "base/Value.h"

namespace map_answers {

// A march end time far in the future, in milliseconds.
constexpr int64_t kFarEnd = 4102444800000;

// The tile elements of the block whose corner is the all-server (x, y); each
// tile's "type" cycles through city, camp and monster, "level" is `round`.
inline void addBlockTiles(engine::ValueVector& tiles, int32_t x, int32_t y, int round) {
    const MapArea block(x, y, x, y);
    for (int32_t ax = block.minX; ax < block.maxX; ++ax) {
        for (int32_t ay = block.minY; ay < block.maxY; ++ay) {
            const WorldPoint tile =
                MapViewArea::getTileFromAllServerTile(engine::Vec2(static_cast<float>(ax), static_cast<float>(ay)));
            const int32_t tx = static_cast<int32_t>(tile.x), ty = static_cast<int32_t>(tile.y);
            if ((tx - ty) % 2 != 0) continue;
            static constexpr int kTypes[] = {2, 3, 10};
            tiles.push_back(engine::Value(engine::ValueMap{{"x", tx},
                                                           {"y", ty},
                                                           {"server_id", static_cast<int32_t>(tile.z)},
                                                           {"type", kTypes[(tx + ty / 2) % 3]},
                                                           {"uid", "lord-" + std::to_string(tx % 7)},
                                                           {"nickname", "Lord"},
                                                           {"level", round}}));
        }
    }
}

// The tile id of a tile element.
inline int64_t tileIdOf(const engine::ValueMap& tile) {
    return TileData::generateId(WorldPoint{static_cast<float>(tile.at("x").asInt()),
                                           static_cast<float>(tile.at("y").asInt()),
                                           static_cast<float>(tile.at("server_id").asInt())});
}

// One march of owner "lord-<owner>", queue id `id`, of the server's kingdom.
inline engine::ValueMap march(int owner, int id, int32_t serverId, int type) {
    return {{"id", id},
            {"uid", "lord-" + std::to_string(owner)},
            {"status", 1},
            {"march_type", type},
            {"starttime", static_cast<long long>(1700000000000)},
            {"endtime", static_cast<long long>(kFarEnd)},
            {"nickname", "Lord"},
            {"alliance_shortname", "ABC"},
            {"from_server", serverId},
            {"to_server", serverId},
            {"startX", 100 + id},
            {"startY", 200 + id},
            {"endX", 110 + id},
            {"endY", 210 + id}};
}

// A map answer of the 3 x 3 blocks around the all-server (x, y) and
// `marches` marches with queue ids from firstMarch on, of owners 1..10.
inline engine::ValueMap ringAnswer(int32_t x, int32_t y, int marches, int firstMarch = 1, int round = 1) {
    engine::ValueVector tiles;
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) addBlockTiles(tiles, x + 8 * dx, y + 16 * dy, round);
    }
    const WorldPoint centre =
        MapViewArea::getTileFromAllServerTile(engine::Vec2(static_cast<float>(x), static_cast<float>(y)));
    engine::ValueVector list;
    for (int i = 0; i < marches; ++i) {
        list.push_back(engine::Value(march(1 + i % 10, firstMarch + i, static_cast<int32_t>(centre.z), 3 + i % 3)));
    }
    return {{"response_status", 200}, {"map_data", engine::Value(std::move(tiles))},
            {"march_data", engine::Value(std::move(list))}};
}

}  // namespace map_answers
