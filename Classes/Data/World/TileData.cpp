#include "Data/World/TileData.h"

#include <memory>

#include "Config/World/TileDesc.h"
#include "Controller/WorldCrossServerController.h"
#include "Data/GameUser.h"

namespace {

constexpr int64_t kIdRowFactor = 100000;
constexpr int32_t kOldIdRowFactor = 2000;

WorldCrossServerController* layout() { return WorldCrossServerController::getInstance(); }

// The floor of a coordinate; 0 for one that is no int.
int32_t floorOrZero(float value) {
    int32_t floored = 0;
    return floorTileCoordinate(value, floored) ? floored : 0;
}

}  // namespace

int64_t TileData::generateId(const WorldPoint& tile) {
    WorldCrossServerController* servers = layout();
    return servers != nullptr ? generateIdByAllServerTile(servers->getAllServerTile(tile)) : 0;
}

int64_t TileData::generateIdByAllServerTile(const engine::Vec2& allServerTile) {
    return static_cast<int64_t>(floorOrZero(allServerTile.y)) * kIdRowFactor + floorOrZero(allServerTile.x);
}

engine::Vec2 TileData::getAllServerTileById(int64_t tileId) {
    return engine::Vec2(static_cast<float>(tileId % kIdRowFactor), static_cast<float>(tileId / kIdRowFactor));
}

WorldPoint TileData::getTileById(int64_t tileId) {
    WorldCrossServerController* servers = layout();
    return servers != nullptr ? servers->getTile(getAllServerTileById(tileId)) : WorldPoint{};
}

int32_t TileData::getServerIdById(int64_t tileId) { return floorOrZero(getTileById(tileId).z); }

int32_t TileData::getXById(int64_t tileId) { return floorOrZero(getTileById(tileId).x); }

int32_t TileData::getYById(int64_t tileId) { return floorOrZero(getTileById(tileId).y); }

int32_t TileData::generateOldId(int32_t i, int32_t j) {
    // Wraps instead of overflowing for coordinates far off any map.
    return static_cast<int32_t>(static_cast<int64_t>(i) + int64_t{kOldIdRowFactor} * static_cast<int64_t>(j));
}

bool TileData::TileDataXIsValid(int32_t x) { return x >= 0 && x < WorldCrossServerController::kServerWidth; }

bool TileData::TileDataYIsValid(int32_t y) { return y >= 0 && y < WorldCrossServerController::kServerHeight; }

bool TileData::TileInOtherServer(const WorldPoint& tile) {
    GameUser* user = GameUser::getInstance();
    const int32_t own = user != nullptr ? user->getWorldServerId() : 0;
    return floorOrZero(tile.z) != own;
}

bool TileData::TileInBoundryLine(const WorldPoint& tile) {
    const int32_t x = floorOrZero(tile.x);
    const int32_t y = floorOrZero(tile.y);
    return x == 0 || x == WorldCrossServerController::kServerWidth - 1 || y == 0 ||
           y == WorldCrossServerController::kServerHeight - 1;
}

bool TileData::isResource() const {
    const std::shared_ptr<TileDesc> desc = TileDesc::getTileDesc(resourceId_);
    return desc && (desc->getType() == 0 || desc->getType() == 2);
}

bool TileData::isMonsterResource() const {
    const std::shared_ptr<TileDesc> desc = TileDesc::getTileDesc(resourceId_);
    return desc && desc->getType() == 1;
}
