#pragma once
// Stand-in for one world tile's data: the occupant's fields the popup host
// shows. The full tile record comes with the world map data. Setters only
// assign.
//
// The static operations are whole: a tile's three forms, the per-server tile
// (x, y, server id), the all-server tile (x, y) of the kingdom layout and the
// tile id, all-server y x 100000 + all-server x in 64 bits, which keys tiles,
// bookmarks and sprites of every kingdom. Each takes a float coordinate as
// its floor.

#include <cstdint>
#include <string>

#include "Data/World/WorldPoint.h"
#include "base/Geometry.h"

class TileData {
public:
    // The server's kinds of tile content (its "type").
    enum Type : int32_t { None = 0, Blocked = 1, City = 2, Camp = 3, Monster = 10, KingdomCity = 11 };

    // The id of a per-server tile; 0 for a server id the layout lacks.
    static int64_t generateId(const WorldPoint& tile);
    static int64_t generateIdByAllServerTile(const engine::Vec2& allServerTile);
    static engine::Vec2 getAllServerTileById(int64_t tileId);
    // (0, 0, 0) for an id in no kingdom's cell.
    static WorldPoint getTileById(int64_t tileId);
    static int32_t getServerIdById(int64_t tileId);
    static int32_t getXById(int64_t tileId);
    static int32_t getYById(int64_t tileId);
    // The key of (i, j) within one map, i + 2000 * j: the same in every
    // kingdom; the "map_id" of scout and resource-help requests.
    static int32_t generateOldId(int32_t i, int32_t j);
    // Column and row bounds of a kingdom's map, without parity or kingdom
    // (WorldCrossServerController::isTileValid is the full test).
    static bool TileDataXIsValid(int32_t x);
    static bool TileDataYIsValid(int32_t y);
    // The tile's kingdom is not the one where the player's city stands.
    static bool TileInOtherServer(const WorldPoint& tile);
    // The tile lies on a border line of its kingdom's map.
    static bool TileInBoundryLine(const WorldPoint& tile);

    // Map coordinates and the kingdom the tile lies in.
    int32_t getX() const { return x_; }
    void setX(int32_t x) { x_ = x; }
    int32_t getY() const { return y_; }
    void setY(int32_t y) { y_ = y; }
    int32_t getServerId() const { return serverId_; }
    void setServerId(int32_t id) { serverId_ = id; }
    // Kind of content; 0 counts as no tile.
    int32_t getType() const { return type_; }
    void setType(int32_t type) { type_ = type; }
    // Non-zero while the tile is protected.
    int32_t getIsGuard() const { return isGuard_; }
    void setIsGuard(int32_t guard) { isGuard_ = guard; }
    // Id of the tile description (table "tile") of the content.
    int32_t getResourceId() const { return resourceId_; }
    void setResourceId(int32_t id) { resourceId_ = id; }

    bool isCity() const { return type_ == City; }
    bool isCamp() const { return type_ == Camp; }
    bool isKingdomCity() const { return type_ == KingdomCity; }
    // By the tile description of the resource id (kinds 0 and 2, and 1);
    // false without a description.
    bool isResource() const;
    bool isMonsterResource() const;

    // The server of the occupant's account.
    int32_t getUserServerId() const { return userServerId_; }
    void setUserServerId(int32_t id) { userServerId_ = id; }
    // The occupant's user id.
    std::string getOccupied() const { return occupied_; }
    void setOccupied(const std::string& id) { occupied_ = id; }
    std::string getOccupiedName() const { return occupiedName_; }
    void setOccupiedName(const std::string& name) { occupiedName_ = name; }
    // The occupant's alliance short name; empty when none.
    std::string getOccupiedAllianceName() const { return occupiedAllianceName_; }
    void setOccupiedAllianceName(const std::string& name) { occupiedAllianceName_ = name; }

private:
    int32_t x_ = 0;
    int32_t y_ = 0;
    int32_t serverId_ = 0;
    int32_t type_ = None;
    int32_t isGuard_ = 0;
    int32_t resourceId_ = 0;
    int32_t userServerId_ = 0;
    std::string occupied_;
    std::string occupiedName_;
    std::string occupiedAllianceName_;
};
