#pragma once
// Stand-in for one world tile's data: the key of a tile position that the
// tile lookups share, and the occupant's fields the popup host shows. The
// full tile record comes with the world map data. Setters only assign.

#include <cstdint>
#include <string>

class TileData {
public:
    // The key of the tile (x, y) within one map: x + 2000 * y.
    static int32_t generateOldId(int32_t x, int32_t y);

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
    int32_t userServerId_ = 0;
    std::string occupied_;
    std::string occupiedName_;
    std::string occupiedAllianceName_;
};
