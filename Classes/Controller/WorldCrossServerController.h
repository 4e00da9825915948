#pragma once
// The layout of all kingdoms in one global tile grid, and the kingdom states.
//
// Every kingdom (game server) has its own map of 512 x 1024 tiles and is one
// cell of a fixed grid of 99 x 99 kingdom cells, filled once by a clockwise
// spiral from the centre cell (49, 49): server id 1 there, then 3, 5, ... up
// to 19601 in the top-left cell. All kingdoms so form one all-server grid of
// 50688 x 101376 tiles; this class alone converts a per-server tile
// (x, y, server id) into its all-server tile (x, y) and back. The layout is
// fixed after the creation and read without a lock.
//
// The kingdom states (known, opened, closed) are those of the player's own
// kingdom and of the kingdom list in the world data store; the reset of that
// store forgets them, the layout stays. The reachability rules on top of them
// decide where the map may scroll, where the city may move and which tile
// actions another kingdom allows; after every login and every switch to the
// world map the own kingdom's information and the kingdom list are asked
// again.
// Any thread for the layout (fixed at creation, read without a lock); the
// kingdom states, rules and refreshes on the GL thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "Data/World/WorldPoint.h"
#include "base/Geometry.h"
#include "base/RefCounted.h"
#include "core/Notice.h"

// One kingdom cell of the layout; never changed after its creation.
struct CrossServerViewInfo {
    CrossServerViewInfo(int32_t server, int32_t cellRow, int32_t cellCol)
        : serverId(server), row(cellRow), col(cellCol) {}

    int32_t serverId;
    // 0 to 98; row 0 is the top edge of the world map, column 0 the left.
    int32_t row;
    int32_t col;
};

class WorldCrossServerController : public engine::RefCounted {
public:
    static constexpr int32_t kServerWidth = 512;
    static constexpr int32_t kServerHeight = 1024;
    static constexpr int32_t kGridSize = 99;
    static constexpr int32_t kAllServerWidth = kGridSize * kServerWidth;
    static constexpr int32_t kAllServerHeight = kGridSize * kServerHeight;

    // The process-wide instance (core/ProcessInstance.h), made on first call
    // from any thread with its layout built.
    static WorldCrossServerController* getInstance();

    ~WorldCrossServerController() override;

    // Builds the layout and observes; run once by the creation.
    void init();
    // Walks the spiral and stores every cell.
    void initCrossServerViewInfos();
    // Stores one cell under its server id and its cell key; a key already
    // present keeps its cell.
    void initCrossServerViewInfo(int32_t serverId, int32_t row, int32_t col);

    // Cell key row x 100 + column; its last two digits are the column.
    static int32_t getInfoId(int32_t row, int32_t col);
    // (row, column) of a cell key.
    static engine::Vec2 getInfoRowAndCol(int32_t infoId);

    // The all-server tile of a per-server tile, fractions kept; (0, 0) for a
    // server id without cell.
    engine::Vec2 getAllServerTile(const WorldPoint& tile) const;
    // The per-server tile holding an all-server tile, fractions kept;
    // (0, 0, 0) for a position in no kingdom's cell.
    WorldPoint getTile(const engine::Vec2& allServerTile) const;
    // A tile of a laid-out kingdom within 0..511 x 0..1023 whose x and y
    // have the same parity; each value is taken as its floor.
    bool isTileValid(const WorldPoint& tile) const;
    bool isTileValid(float x, float y, float serverId) const;
    // Whether both all-server tiles convert to the same server id (0 for
    // both when both lie in no kingdom).
    bool isAllServerTileInSameServer(const engine::Vec2& a, const engine::Vec2& b) const;

    const std::map<int32_t, std::shared_ptr<CrossServerViewInfo>>& getInfosByServerId() const {
        return _infosByServerId;
    }
    const std::map<int32_t, std::shared_ptr<CrossServerViewInfo>>& getInfosByCell() const { return _infosByCell; }

    // The player's own kingdom is known and opened; another kingdom is as its
    // entry of the kingdom list says (known when listed; opened or closed by
    // its activate status, neither for another status); unlisted: neither.
    bool hasServer(int serverId) const;
    bool isServerOpened(int serverId) const;
    bool isServerClosed(int serverId) const;
    // The war-zone cell of a kingdom that is not opened.
    bool shouldHideWarZoneArea(int serverId, int x, int y) const;

    // --- Reachability rules and the refreshes after login ---
    // Each call reads the current player state, kingdom list, buffs, events
    // and items; nothing is cached. Coordinates are cut toward zero, except
    // in canGoTo, which floors them like the layout.

    // The map may move there: a laid-out kingdom when the global setting
    // "production_mode" is "test", else an opened kingdom (listed, even
    // without a cell); then the tile's bounds and parity.
    bool canGoTo(const WorldPoint& tile) const;
    // The tile's kingdom is opened.
    bool canShowKingdomCity(const WorldPoint& tile) const;
    bool canShowBorder(const WorldPoint& tile) const;
    bool shouldHideWarZoneArea(const WorldPoint& tile) const;
    // Never onto a boundary line, the kingdom-city zone or a forbidden zone;
    // anywhere else in the own kingdom; elsewhere only into an opened kingdom
    // that canShowEmptyWindow admits.
    bool canMoveCity(const WorldPoint& tile) const;
    // Any tile of the own kingdom; of another opened kingdom: while the
    // invader status (city buff 12200) runs only the kingdom it records,
    // otherwise a target kingdom of the kingdom-killing event or, failing
    // that, with the item 1000012 in the bag.
    bool canShowEmptyWindow(const WorldPoint& tile) const;
    // An empty tile of the own kingdom off the boundary line, the
    // kingdom-city zone, the forbidden zones and the war zone.
    bool canOccupySpace(const WorldPoint& tile) const;
    // The tile actions, allowed only in the own kingdom; a tile id is first
    // turned into its tile.
    bool canOccupyResource(int64_t tileId) const;
    bool canOccupyResource(const WorldPoint& tile) const;
    bool canAttackMonster(const WorldPoint& tile) const;
    bool canScout(int64_t tileId) const;
    bool canScout(const WorldPoint& tile) const;
    bool canAttack(int64_t tileId) const;
    bool canAttack(const WorldPoint& tile) const;
    bool canReinforce(int64_t tileId) const;
    bool canReinforce(const WorldPoint& tile) const;
    bool canResourceHelp(int64_t tileId) const;
    bool canResourceHelp(const WorldPoint& tile) const;
    bool canTeamRally(int64_t tileId) const;
    bool canTeamRally(const WorldPoint& tile) const;

    // After "loading_user_login_ok" and "ui_switch_to_world_end_event": the
    // own kingdom's information ("gki") 1 s later and the kingdom list
    // ("gsl") 2 s later, each once. A second call while a refresh waits keeps
    // that wait (both requests only read).
    void onUserLogin(const engine::Notice& object);
    void onMainSceneModeSwitched(const engine::Notice& object);
    // Send "gki" for the own kingdom and "gsl".
    void updateKingdomInfo(float dt);
    void updateServerList(float dt);

private:
    WorldCrossServerController() = default;
    // The two observers.
    void addObservers();
    void scheduleRefreshes();

    // The cell of the server id; null when none is stored.
    const CrossServerViewInfo* cellOfServer(int32_t serverId) const;

    // Filled by init, read-only afterwards.
    std::map<int32_t, std::shared_ptr<CrossServerViewInfo>> _infosByServerId;
    std::map<int32_t, std::shared_ptr<CrossServerViewInfo>> _infosByCell;
    // The same cells by server id and by cell key, for the conversions the
    // map runs for every drawn tile and march each frame.
    std::vector<const CrossServerViewInfo*> _cellsByServerId;
    std::vector<const CrossServerViewInfo*> _cellsByKey;
};
