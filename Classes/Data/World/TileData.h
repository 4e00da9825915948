#pragma once
// Stand-in for one world tile's data: the key of a tile position that the
// tile lookups share, and the occupant's fields the popup host shows. The
// full tile record comes with the world map data. Setters only assign.

#include <cstdint>
#include <string>

class TileData {
public:
    // The server's kinds of tile content (its "type").
    enum Type : int32_t { None = 0, Blocked = 1, City = 2, Camp = 3, Monster = 10, KingdomCity = 11 };

    // The key of the tile (x, y) within one map: x + 2000 * y.
    static int32_t generateOldId(int32_t x, int32_t y);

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
