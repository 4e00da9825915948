#pragma once
// The process-wide store of the world map's tiles the game server described,
// by tile id. This holds the tile part only: the map answers' merge, marches
// on the map, bookmarks and kingdom data come with the world map data. A tile
// whose type is 0 counts as absent. Safe from any thread: the tiles are
// guarded by a recursive mutex; records are shared and stay valid for a
// holder after they leave the store.

#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>

class TileData;

class WorldDataManager {
public:
    // The store, made once on the first call from any thread.
    static WorldDataManager* getInstance();

    WorldDataManager(const WorldDataManager&) = delete;
    WorldDataManager& operator=(const WorldDataManager&) = delete;

    // Null when the id is not stored or its tile has type 0.
    std::shared_ptr<TileData> getTileData(int64_t tileId) const;
    // Stores the record under the id (a null record is ignored); a stored id
    // gets the new record.
    void addTileData(int64_t tileId, std::shared_ptr<TileData> tile);
    // Empties the tiles.
    void resetAllData();

private:
    WorldDataManager() = default;

    mutable std::recursive_mutex tileMutex_;
    std::unordered_map<int64_t, std::shared_ptr<TileData>> tileDatas_;
};
