#pragma once
// The process-wide store of the world map's tiles the game server described,
// by tile id, the kingdom tables and the player's bookmarks. Marches on the
// map come with the world map data. A tile whose type is 0 counts as absent.
// Safe from any thread: each group of containers is guarded by a recursive
// mutex of its own; records are shared and stay valid for a holder after they
// leave the store.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

#include "Data/World/TileMapBookmark.h"
#include "Data/World/WorldPoint.h"
#include "base/Value.h"
#include "core/ProcessInstance.h"

class KingdomWarData;
class MarchQueue;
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
    // The map's tiles, one shared record per tile id, under the tile lock
    // (its failures logged). A later answer for a stored tile re-reads that
    // same record, so every holder sees the new values.
    using TileDataMap = std::unordered_map<int64_t, std::shared_ptr<TileData>>;
    std::shared_ptr<TileData> getTileData(const WorldPoint& tile) const;
    // Hides a stored tile (type 0); its record stays for a later answer.
    void resetTileData(int64_t tileId);
    void resetTileData(const WorldPoint& tile);
    // Merges a map answer: the ids of "cross_map_points" are dropped first
    // (only beside a "map_data" list), then each value map of "map_data" is
    // read off the lock and swapped into its stored record, or stored as a
    // new one (the first of one id in the answer). Network thread.
    void addTileDatas(const engine::ValueMap& answer);
    // Empties the tiles, the kingdom tables and the bookmarks, each under its
    // own lock; a failure in one does not stop the next.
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
    friend class engine::process_instance::Steps;  // runs the private init
    void init();

    // Empties the tiles under their lock: part of resetAllData.
    void resetTileDatas();
    // Runs a step of the tiles under their lock, guarded.
    template <typename Step>
    bool runTileStep(Step&& body) const;
    mutable std::recursive_mutex tileMutex_;
    TileDataMap tileDatas_ = TileDataMap(10);

    // Empties the kingdom tables, each under its own lock: part of resetAllData.
    void resetKingdomData();
    mutable std::recursive_mutex kingdomWarMutex_;
    mutable std::recursive_mutex worldServerMutex_;
    KingdomWarMap kingdomWarDatas_ = KingdomWarMap(10);
    WorldServerMap worldServerDatas_ = WorldServerMap(10);

    // The player's bookmarks, one per tile, by tile id (on the GL thread).
    // Each local change is applied at once and sent to the server; the
    // store remembers what the server last said of each tile, so that a
    // change it refuses can be undone.
public:
    using TileMapBookmarks = std::unordered_map<int64_t, std::shared_ptr<TileMapBookmark>>;
    // The kind of a bookmark change, by its request ("aumf", "uumf", "rumf").
    enum class BookmarkChange { Add, Update, Remove };

    // The live map itself, not a copy.
    const TileMapBookmarks& getTileMapBookmarks() const;
    // Null when the tile has no bookmark.
    std::shared_ptr<TileMapBookmark> getTileMapBookmark(int64_t tileId) const;
    // Merges the bookmarks of an answer's "map_favorite" "bookmarks" (each
    // with "x", "y" and "server_id"): a stored one is re-read in place, the
    // others are added; bookmarks the answer does not list stay.
    void addTileMapBookmarks(const engine::ValueMap& answer);
    // Bookmarks a valid tile (WorldCrossServerController::isTileValid) with
    // a kind other than 0, created now, overwriting the tile's bookmark in
    // place, and sends the addition; otherwise nothing happens.
    void addTileMapBookmark(TileMapBookmark::Type type, const std::string& name, int serverId, int x, int y,
                            int tileType, int tileHead, TileMapBookmark::Source source);
    // Stores the bookmark unless its id holds one already (changed in place
    // by the caller) and sends it as an addition, or as a change; a null
    // bookmark does nothing.
    void addTileMapBookmark(const std::shared_ptr<TileMapBookmark>& bookmark, TileMapBookmark::Source source);
    void updateTileMapBookmark(const std::shared_ptr<TileMapBookmark>& bookmark);
    // Drops the tile's bookmark and sends the removal, also when it had none.
    void removeTileMapBookmark(int64_t tileId);
    // The server took the oldest unanswered change of that kind.
    void confirmTileMapBookmarkChange(BookmarkChange change);
    // The server refused the oldest unanswered change of that kind: its tile
    // goes back to what the later unanswered changes of it made, or else to
    // what the server last said of it (no bookmark, or the record re-read in
    // place).
    void undoTileMapBookmarkChange(BookmarkChange change);

private:
    struct PendingBookmarkChange {
        BookmarkChange change;
        int64_t tileId;
        // The bookmark the change leaves; none for a removal.
        std::optional<TileMapBookmark> after;
        // The record it concerned, put back if an undo brings it back.
        std::shared_ptr<TileMapBookmark> record;
    };
    // Notes a change about to be applied to the tile.
    void notePendingBookmarkChange(BookmarkChange change, int64_t tileId, const TileMapBookmark* after,
                                   std::shared_ptr<TileMapBookmark> record);
    // The change just noted was not sent: no answer will come for it.
    void forgetLastPendingBookmarkChange();
    // Notes and stores a given bookmark's addition or change; false for null.
    bool keepTileMapBookmarkChange(BookmarkChange change, const std::shared_ptr<TileMapBookmark>& bookmark);
    // Stores the bookmark under its id unless the id holds one.
    void storeTileMapBookmark(const std::shared_ptr<TileMapBookmark>& bookmark);
    void clearTileMapBookmarks();

    mutable std::recursive_mutex bookmarkMutex_;
    TileMapBookmarks tileMapBookmarks_;
    // What the server last said of a tile: its bookmark, or none.
    std::unordered_map<int64_t, std::optional<TileMapBookmark>> answeredBookmarks_;
    // Sent and not answered, oldest first.
    std::deque<PendingBookmarkChange> pendingBookmarkChanges_;
    // ---- Map marches: other players' marches crossing the map ----
    // By global march id ("<user id>_<queue id>"); the player's own marches
    // live in the player state. Merged on the network thread, read on the GL
    // thread; all under the march lock, each record re-read in place under
    // its own lock after it.
public:
    using MapMarchDatas = std::unordered_map<std::string, std::shared_ptr<MarchQueue>>;
    // Null when the id is not stored.
    std::shared_ptr<MarchQueue> getMapMarchData(const std::string& globalId) const;
    // The map march whose animation (footprint) sprite id it is, or null. The
    // ids read the speed factor and the player's alliance, so they are worked
    // out here, on the GL thread, when a merge has left the indexes stale.
    std::shared_ptr<MarchQueue> getMapMarchDataBySpriteId(const std::string& spriteId);
    std::shared_ptr<MarchQueue> getMapMarchDataByFootprintId(const std::string& footprintId);
    // A copy: a caller's iteration survives any later call.
    MapMarchDatas getMapMarchDatas() const;
    // Merges the answer's "march_data" maps with an "id" and a "uid" other
    // than the player's: a stored march is re-read in place, a new one is
    // added (the first of two with one id); first drops the marches ending
    // less than 5 s after the estimated server time.
    void addMarchQueues(const engine::ValueMap& answer);
    void clearExpiredMarchQueues();
    // Marks both sprite indexes for rebuilding at the next look-up.
    void resetMarchQueueIds();

private:
    // Under the march lock: both indexes afresh when stale.
    void rebuildMarchSpriteIds();
    // Empties the map marches (not the indexes): part of resetAllData.
    void resetMarchData();
    using MarchSpriteIds = std::unordered_map<std::string, std::string>;
    std::shared_ptr<MarchQueue> findBySpriteId(const MarchSpriteIds& index, const std::string& spriteId);
    mutable std::recursive_mutex marchMutex_;
    MapMarchDatas mapMarchDatas_ = MapMarchDatas(10);
    MarchSpriteIds marchSpriteIds_ = MarchSpriteIds(10);
    MarchSpriteIds marchFootprintIds_ = MarchSpriteIds(10);
    bool marchSpriteIdsStale_ = false;
    // ---- end of map marches ----
};
