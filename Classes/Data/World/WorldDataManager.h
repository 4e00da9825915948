#pragma once
// The process-wide store of the world map's tiles the game server described,
// by tile id. This holds the tiles and the kingdom tables: the map answers'
// merge, marches on the map and bookmarks come with the world map data. A tile
// whose type is 0 counts as absent. Safe from any thread: the tiles are
// guarded by a recursive mutex; records are shared and stay valid for a
// holder after they leave the store.

#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "base/Value.h"

class KingdomWarData;
class TileData;
class WorldServerData;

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

    // Kingdom war data and the kingdom list, each table under its own lock
    // (its failures logged, a look-up then null), one record per server id; a
    // later answer for a stored kingdom re-reads that same record, and only
    // the reset drops one.
    using KingdomWarMap = std::unordered_map<int32_t, std::shared_ptr<KingdomWarData>>;
    using WorldServerMap = std::unordered_map<int32_t, std::shared_ptr<WorldServerData>>;
    // Null for a kingdom never pushed.
    std::shared_ptr<KingdomWarData> getKingdomWarData(int32_t serverId) const;
    // The push itself is the war data of its "server_id" kingdom; nothing
    // without a whole-number "server_id".
    void addKingdomWarData(const engine::ValueMap& answer);
    std::shared_ptr<WorldServerData> getWorldServerData(int32_t serverId) const;
    // Every value map of "list" with a whole-number "id", in order; kingdoms
    // the list does not name stay.
    void addWorldServerData(const engine::ValueMap& answer);
    // The live table, unlocked: it is written and read on the GL thread only.
    const WorldServerMap& getWorldServerDatas() const;

private:
    WorldDataManager() = default;

    mutable std::recursive_mutex tileMutex_;
    std::unordered_map<int64_t, std::shared_ptr<TileData>> tileDatas_;

    // Empties the kingdom tables, each under its own lock: part of resetAllData.
    void resetKingdomData();
    mutable std::recursive_mutex kingdomWarMutex_;
    mutable std::recursive_mutex worldServerMutex_;
    KingdomWarMap kingdomWarDatas_ = KingdomWarMap(10);
    WorldServerMap worldServerDatas_ = WorldServerMap(10);
};
