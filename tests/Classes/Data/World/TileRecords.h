#pragma once
// A tile record read from a map answer's tile at (10, 20) of server 3, or
// at the given "x".

#include <memory>

#include "Data/World/TileData.h"
#include "base/Value.h"

inline std::shared_ptr<TileData> readTile(int type, engine::ValueMap extra = {}) {
    extra["type"] = type;
    extra.emplace("x", 10);
    extra["y"] = 20;
    extra["server_id"] = 3;
    auto record = std::make_shared<TileData>();
    record->fromValueMap(extra);
    return record;
}
