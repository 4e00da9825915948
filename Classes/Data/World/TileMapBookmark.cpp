/*
 * Holds one marked tile's values and converts them from and to the engine's value maps. Reading
 * derives the id from the coordinates and server id just read, which makes it match the key the
 * store computes for the same tile. Writing runs in two steps: the shared key list first, then the
 * creation time on top. The icon name depends on the kind alone. Nothing here locks, so a caller
 * sharing a record between threads has to order the access itself.
 */
#include "Data/World/TileMapBookmark.h"

#include <utility>

#include "Constants/ValueMapUtils.h"
#include "Data/World/TileData.h"

int64_t TileMapBookmark::tileIdOf(int32_t x, int32_t y, int32_t serverId) {
    // The point holds floats, which carry whole numbers exactly up to 16,777,216; larger
    // coordinates could round to a neighbour.
    return TileData::generateId(
        WorldPoint{static_cast<float>(x), static_cast<float>(y), static_cast<float>(serverId)});
}

int64_t TileMapBookmark::getId() const { return id_; }
void TileMapBookmark::setId(int64_t id) { id_ = id; }
TileMapBookmark::Type TileMapBookmark::getType() const { return type_; }
void TileMapBookmark::setType(Type type) { type_ = type; }
int32_t TileMapBookmark::getServerId() const { return serverId_; }
void TileMapBookmark::setServerId(int32_t serverId) { serverId_ = serverId; }
int32_t TileMapBookmark::getX() const { return x_; }
// Moving the bookmark by its setters leaves id_ as it was; the caller sets the matching id too,
// from tileIdOf.
void TileMapBookmark::setX(int32_t x) { x_ = x; }
int32_t TileMapBookmark::getY() const { return y_; }
void TileMapBookmark::setY(int32_t y) { y_ = y; }
std::string TileMapBookmark::getName() const { return name_; }
void TileMapBookmark::setName(std::string name) { name_ = std::move(name); }
int32_t TileMapBookmark::getTileType() const { return tileType_; }
void TileMapBookmark::setTileType(int32_t tileType) { tileType_ = tileType; }
int32_t TileMapBookmark::getTileHead() const { return tileHead_; }
void TileMapBookmark::setTileHead(int32_t tileHead) { tileHead_ = tileHead; }
int64_t TileMapBookmark::getCreatedAt() const { return createdAt_; }
void TileMapBookmark::setCreatedAt(int64_t createdAt) { createdAt_ = createdAt; }
TileMapBookmark::Source TileMapBookmark::getSource() const { return source_; }
void TileMapBookmark::setSource(Source source) { source_ = source; }

void TileMapBookmark::fromValueMap(const engine::ValueMap& map) {
    x_ = try_get_int_value(map, "x", 0);
    y_ = try_get_int_value(map, "y", 0);
    serverId_ = try_get_int_value(map, "server_id", 0);
    // Has to follow the three reads above, since it uses their results.
    id_ = tileIdOf(x_, y_, serverId_);
    // No range check: a kind of 7 is kept and written back as 7, and getIcon gives it the star.
    type_ = static_cast<Type>(try_get_int_value(map, "type", None));
    name_ = try_get_string_value(map, "name", std::string());
    tileType_ = try_get_int_value(map, "tileType", 0);
    tileHead_ = try_get_int_value(map, "tileHead", 0);
    createdAt_ = try_get_longlong_value(map, "createdAt", 0);
}

engine::ValueMap TileMapBookmark::toValueMap() const {
    engine::ValueMap map(10);
    getFavoriteInfo(map);
    // Whole: a time past 2038 must not wrap into the past.
    map.emplace("createdAt", engine::Value(static_cast<long long>(createdAt_)));
    return map;
}

void TileMapBookmark::getFavoriteInfo(engine::ValueMap& map) const {
    map.emplace("id", engine::Value(static_cast<long long>(id_)));
    map.emplace("type", engine::Value(static_cast<int>(type_)));
    map.emplace("server_id", engine::Value(serverId_));
    map.emplace("x", engine::Value(x_));
    map.emplace("y", engine::Value(y_));
    map.emplace("name", engine::Value(name_));
    map.emplace("tileType", engine::Value(tileType_));
    map.emplace("tileHead", engine::Value(tileHead_));
}

std::string TileMapBookmark::getIcon(Type type) {
    switch (type) {
        case Friend:
            return "friend_icon";
        case Kill:
            return "kill_icon";
        default:
            return "star_icon";
    }
}

std::string TileMapBookmark::getBookmarkIcon() const { return getIcon(type_); }
