/*
 * Lays the kingdoms out on a square grid in a spiral, converts tiles between one kingdom's
 * coordinates and the grid-wide ones, and answers whether a kingdom is known, opened or closed.
 * The spiral fills two maps that own the cells and two flat tables of plain pointers into them,
 * and the conversions read those tables. Kingdom states are looked up afresh on each call from the
 * player and the world data store. Login and the switch to the world map lead to two delayed
 * requests that ask the server for newer states.
 */
#include "Controller/WorldCrossServerController.h"

#include <new>

#include "Constants/LoadingConstants.h"
#include "core/ProcessInstance.h"
#include "Data/GameUser.h"
#include "Data/World/TileData.h"
#include "Data/World/WorldDataManager.h"
#include "Data/World/WorldServerData.h"
#include "Logic/World/WorldManager.h"
#include "View/MainScene.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"

namespace {

// Has to stay above the highest column, 98, or two cells would share a key. Row 48, column 49
// gives 4849.
constexpr int32_t kCellKeyBase = 100;
// Keys of the grid's cells: row * kCellKeyBase + col.
constexpr int32_t kCellKeys = WorldCrossServerController::kGridSize * kCellKeyBase;
// Server ids the table by id holds (the grid's go up to 19601).
constexpr int32_t kDenseServerIds = 1 << 15;
// Far more than the 50 passes that fill the grid.
constexpr int kMaxSpiralPasses = 1000;

// The destructor cancels the timers by these same keys, so scheduling and cancelling have to use
// one constant each.
constexpr const char* kKingdomInfoKey = "WorldCrossServerController::updateKingdomInfo";
constexpr const char* kServerListKey = "WorldCrossServerController::updateServerList";
constexpr float kKingdomInfoDelay = 1.0f;
constexpr float kServerListDelay = 2.0f;

engine::Scheduler& scheduler() { return engine::Director::getInstance().getScheduler(); }
}  // namespace

// The pointer can be null when the allocation fails, because the creation uses the non-throwing
// new.
WorldCrossServerController* WorldCrossServerController::getInstance() {
    return engine::process_instance::once<WorldCrossServerController>(
        [] { return new (std::nothrow) WorldCrossServerController(); });
}

// The observers and both timers hold a plain pointer to this object, so they have to go before it
// does; otherwise a late notice or timer would call into freed memory.
WorldCrossServerController::~WorldCrossServerController() {
    engine::NotificationCenter::getInstance().removeAllObservers(this);
    scheduler().unschedule(kKingdomInfoKey, this);
    scheduler().unschedule(kServerListKey, this);
}

void WorldCrossServerController::init() {
    initCrossServerViewInfos();
    addObservers();
}

// Old observers are dropped first, so running this twice does not make one notice arrive twice.
void WorldCrossServerController::addObservers() {
    engine::NotificationCenter& center = engine::NotificationCenter::getInstance();
    center.removeAllObservers(this);
    center.addObserver(
        this, [this](const engine::Notice& object) { onUserLogin(object); }, LOADING_USER_LOGIN_OK);
    center.addObserver(
        this, [this](const engine::Notice& object) { onMainSceneModeSwitched(object); }, UI_SWITCH_TO_WORLD_END_EVENT);
}

void WorldCrossServerController::onUserLogin(const engine::Notice& /*object*/) { scheduleRefreshes(); }

void WorldCrossServerController::onMainSceneModeSwitched(const engine::Notice& /*object*/) { scheduleRefreshes(); }

void WorldCrossServerController::scheduleRefreshes() {
    // Once each; a refresh already waiting keeps its wait.
    scheduler().schedule([this](float dt) { updateKingdomInfo(dt); }, this, kKingdomInfoDelay, 0, 0, false,
                         kKingdomInfoKey);
    scheduler().schedule([this](float dt) { updateServerList(dt); }, this, kServerListDelay, 0, 0, false,
                         kServerListKey);
}

// Reads the kingdom id when the timer fires, not when it was scheduled, so a change of kingdom
// during the wait is respected. Without a user or world manager the request is dropped and not
// retried here.
void WorldCrossServerController::updateKingdomInfo(float /*dt*/) {
    GameUser* user = GameUser::getInstance();
    WorldManager* world = WorldManager::getInstance();
    if (user == nullptr || world == nullptr) return;
    world->doGetKingdomInfo(user->getWorldServerId());
}

void WorldCrossServerController::updateServerList(float /*dt*/) {
    if (WorldManager* world = WorldManager::getInstance()) world->doGetServerList();
}

// Walks outward from the centre and gives out odd ids: 1 at (49, 49), 3 at (48, 49), 5 at (48,
// 50), 7 at (49, 50), 9 at (50, 50). Changing the order or the grid size moves kingdoms to other
// cells and so changes every conversion.
void WorldCrossServerController::initCrossServerViewInfos() {
    int32_t row = (kGridSize - 1) / 2;
    int32_t col = (kGridSize - 1) / 2;
    int32_t serverId = 1;
    initCrossServerViewInfo(serverId, row, col);
    serverId += 2;

    // One step of a leg; false once it leaves the grid, which ends the walk.
    const auto step = [&](int32_t rowStep, int32_t colStep) {
        // The position moves before the bounds test, so the step that leaves the grid stores
        // nothing and uses up no id.
        row += rowStep;
        col += colStep;
        if (row < 0 || row >= kGridSize || col < 0 || col >= kGridSize) return false;
        initCrossServerViewInfo(serverId, row, col);
        serverId += 2;
        return true;
    };
    const auto leg = [&](int32_t length, int32_t rowStep, int32_t colStep) {
        for (int32_t i = 0; i < length; ++i) {
            if (!step(rowStep, colStep)) return false;
        }
        return true;
    };

    // Legs of 1, 1, 2, 2, 3, 3, ... turning up, right, down, left.
    int32_t length = 1;
    // Pass 0 ends at (50, 48) and each further pass one cell further out, so pass 48 ends at (98,
    // 0). Pass 49 climbs 98 rows to (0, 0), and its next step leaves the grid and ends the walk.
    for (int pass = 0; pass < kMaxSpiralPasses; ++pass) {
        if (pass > 0) ++length;
        if (!leg(length, -1, 0) || !leg(length, 0, 1)) return;
        ++length;
        if (!leg(length, 1, 0) || !leg(length, 0, -1)) return;
    }
}

// Both maps share one cell object. If a key is taken, emplace leaves the stored cell alone and
// returns it, and the table gets that pointer instead of the new one. The raw pointers stay valid
// as long as the maps keep their entries.
void WorldCrossServerController::initCrossServerViewInfo(int32_t serverId, int32_t row, int32_t col) {
    const auto info = std::make_shared<CrossServerViewInfo>(serverId, row, col);
    const CrossServerViewInfo* byServer = _infosByServerId.emplace(serverId, info).first->second.get();
    const int32_t key = getInfoId(row, col);
    const CrossServerViewInfo* byCell = _infosByCell.emplace(key, info).first->second.get();
    // The tables hold what the maps hold (the first cell stored under a key).
    if (serverId >= 0 && serverId < kDenseServerIds) {
        // Ids without a cell, such as the even ones, leave null gaps that the lookup reports as no
        // cell.
        if (_cellsByServerId.size() <= static_cast<std::size_t>(serverId)) {
            _cellsByServerId.resize(static_cast<std::size_t>(serverId) + 1, nullptr);
        }
        _cellsByServerId[static_cast<std::size_t>(serverId)] = byServer;
    }
    if (key >= 0 && key < kCellKeys) {
        if (_cellsByKey.empty()) _cellsByKey.assign(kCellKeys, nullptr);
        _cellsByKey[static_cast<std::size_t>(key)] = byCell;
    }
}

// Inside the table the answer is final, null included; the map is searched just for negative ids
// and those beyond the table's end.
const CrossServerViewInfo* WorldCrossServerController::cellOfServer(int32_t serverId) const {
    if (serverId >= 0 && static_cast<std::size_t>(serverId) < _cellsByServerId.size()) {
        return _cellsByServerId[static_cast<std::size_t>(serverId)];
    }
    // Ids past the table are looked up in the map.
    const auto found = _infosByServerId.find(serverId);
    return found != _infosByServerId.end() ? found->second.get() : nullptr;
}

int32_t WorldCrossServerController::getInfoId(int32_t row, int32_t col) { return row * kCellKeyBase + col; }

engine::Vec2 WorldCrossServerController::getInfoRowAndCol(int32_t infoId) {
    return engine::Vec2(static_cast<float>(infoId / kCellKeyBase), static_cast<float>(infoId % kCellKeyBase));
}

// Tile (10, 20) of kingdom 3, whose cell is row 48, column 49, becomes (49 * 512 + 10, 48 * 1024 +
// 20) = (25098, 49172).
engine::Vec2 WorldCrossServerController::getAllServerTile(const WorldPoint& tile) const {
    int32_t serverId = 0;
    if (!floorTileCoordinate(tile.z, serverId)) return engine::Vec2(0, 0);
    const CrossServerViewInfo* cell = cellOfServer(serverId);
    if (cell == nullptr) return engine::Vec2(0, 0);
    const CrossServerViewInfo& info = *cell;
    return engine::Vec2(static_cast<float>(info.col * kServerWidth) + tile.x,
                        static_cast<float>(info.row * kServerHeight) + tile.y);
}

// Reverses getAllServerTile: (25098, 49172) divides into column 49, row 48 with remainders 10 and
// 20, and key 4849 leads to kingdom 3. At x = -0.5 the floor is -1, the column 0 and the remainder
// -1, so the result is -0.5 again.
WorldPoint WorldCrossServerController::getTile(const engine::Vec2& allServerTile) const {
    int32_t x = 0;
    int32_t y = 0;
    if (!floorTileCoordinate(allServerTile.x, x) || !floorTileCoordinate(allServerTile.y, y)) return WorldPoint{};
    // Toward zero, so a position just left of or above the grid still falls
    // into its first column or row.
    const int32_t col = x / kServerWidth;
    const int32_t row = y / kServerHeight;
    // Beyond the grid the cell key would name another cell.
    if (col < 0 || col >= kGridSize || row < 0 || row >= kGridSize) return WorldPoint{};
    const int32_t key = getInfoId(row, col);
    // The size test also covers a table that has not been filled yet.
    const CrossServerViewInfo* cell =
        static_cast<std::size_t>(key) < _cellsByKey.size() ? _cellsByKey[static_cast<std::size_t>(key)] : nullptr;
    if (cell == nullptr) return WorldPoint{};
    // The remainders keep the sign of x and y.
    return WorldPoint{(allServerTile.x - static_cast<float>(x)) + static_cast<float>(x % kServerWidth),
                      (allServerTile.y - static_cast<float>(y)) + static_cast<float>(y % kServerHeight),
                      static_cast<float>(cell->serverId)};
}

bool WorldCrossServerController::isTileValid(const WorldPoint& tile) const {
    int32_t x = 0;
    int32_t y = 0;
    int32_t serverId = 0;
    if (!floorTileCoordinate(tile.x, x) || !floorTileCoordinate(tile.y, y) || !floorTileCoordinate(tile.z, serverId)) {
        return false;
    }
    if (cellOfServer(serverId) == nullptr) return false;
    if (!TileData::TileDataXIsValid(x) || !TileData::TileDataYIsValid(y)) return false;
    // The bounds test before this rules out negative values, whose remainder could be -1 and would
    // not match 1. (3, 5) passes, (3, 4) does not.
    return (x % 2) == (y % 2);
}

bool WorldCrossServerController::isTileValid(float x, float y, float serverId) const {
    return isTileValid(WorldPoint{x, y, serverId});
}

bool WorldCrossServerController::isAllServerTileInSameServer(const engine::Vec2& a, const engine::Vec2& b) const {
    int32_t first = 0;
    int32_t second = 0;
    // A conversion always gives a whole server id.
    floorTileCoordinate(getTile(a).z, first);
    floorTileCoordinate(getTile(b).z, second);
    return first == second;
}

namespace {
// Id 0 is refused even if the user object reports 0 itself, so an unset kingdom does not count as
// the player's own.
bool isOwnKingdom(int serverId) {
    GameUser* user = GameUser::getInstance();
    return user != nullptr && serverId != 0 && user->getWorldServerId() == serverId;
}

std::shared_ptr<WorldServerData> listedKingdom(int serverId) {
    WorldDataManager* store = WorldDataManager::getInstance();
    return store != nullptr ? store->getWorldServerData(serverId) : nullptr;
}
}  // namespace

bool WorldCrossServerController::hasServer(int serverId) const {
    return isOwnKingdom(serverId) || listedKingdom(serverId) != nullptr;
}

// The own kingdom is answered before the list is consulted, so it counts as opened even while the
// list is empty.
bool WorldCrossServerController::isServerOpened(int serverId) const {
    if (isOwnKingdom(serverId)) return true;
    const std::shared_ptr<WorldServerData> entry = listedKingdom(serverId);
    return entry != nullptr && entry->isOpened();
}

// Not the opposite of isServerOpened: for an unlisted kingdom both are false.
bool WorldCrossServerController::isServerClosed(int serverId) const {
    if (isOwnKingdom(serverId)) return false;
    const std::shared_ptr<WorldServerData> entry = listedKingdom(serverId);
    return entry != nullptr && entry->isClosed();
}

// Covers columns 128 to 383 and rows 448 to 575, a fixed rectangle around the kingdom city at
// (256, 512). It does not consult the map table as WorldController::isInWarZone does. Unlisted
// kingdoms are hidden as well as closed ones.
bool WorldCrossServerController::shouldHideWarZoneArea(int serverId, int x, int y) const {
    return !isServerOpened(serverId) && x >= 128 && x < 384 && y >= 448 && y < 576;
}

