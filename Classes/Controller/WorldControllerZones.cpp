// The zone rules of a kingdom (forbidden tiles, the war zone, the kingdom
// city's zone and sprite), its king and the kingdom city's garrison, and the
// windows of these zones.
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "Config/ConfigManager.h"
#include "Config/World/TMXConfig.h"
#include "Controller/WindowController.h"
#include "Controller/WorldController.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/GameUser.h"
#include "Data/World/KingdomWarData.h"
#include "Data/World/TileData.h"
#include "Data/World/WorldDataManager.h"
#include "View/World/Bookmark/WorldBookmarkWindow.h"
#include "View/World/KingdomCity/WorldKingdomCityDetailInfoWindow.h"
#include "View/World/Window/WorldKingdomCityInfoWindow.h"
#include "View/World/Window/WorldKingdomCityWindow.h"
#include "View/World/Window/WorldTeamRallyWindow.h"
#include "View/World/Window/WorldWarZoneInfoWindow.h"
#include "View/World/Window/WorldWarZoneWindow.h"
#include "base/Value.h"
#include "core/Director.h"

namespace {

constexpr const char* kForbiddenType = "stop";
constexpr const char* kWarZoneType = "neutral";

// A tile coordinate cut toward zero; false for a value that is not finite or
// lies outside the int range, which no tile has.
bool truncateTileCoordinate(float value, int32_t& out) {
    if (!std::isfinite(value)) return false;
    const double cut = std::trunc(static_cast<double>(value));
    if (cut < -2147483648.0 || cut > 2147483647.0) return false;
    out = static_cast<int32_t>(cut);
    return true;
}

struct WholeTile {
    int32_t x = 0;
    int32_t y = 0;
    int32_t serverId = 0;
};

bool wholeTile(const WorldPoint& tile, WholeTile& out) {
    return truncateTileCoordinate(tile.x, out.x) && truncateTileCoordinate(tile.y, out.y) &&
           truncateTileCoordinate(tile.z, out.serverId);
}

TMXConfig* mapTable() {
    ConfigManager* tables = ConfigManager::getInstance();
    return tables != nullptr ? tables->getTMXConfig() : nullptr;
}

std::string playerId() {
    GameUser* user = GameUser::getInstance();
    return user != nullptr ? user->getId() : std::string();
}

int32_t playerKingdom() {
    GameUser* user = GameUser::getInstance();
    return user != nullptr ? user->getWorldServerId() : 0;
}

std::shared_ptr<KingdomWarData> warData(int32_t serverId) {
    WorldDataManager* store = WorldDataManager::getInstance();
    return store != nullptr ? store->getKingdomWarData(serverId) : nullptr;
}

// The stored record of the kingdom city on that tile, or null.
std::shared_ptr<TileData> kingdomCityRecord(const WorldPoint& tile) {
    WorldDataManager* store = WorldDataManager::getInstance();
    if (store == nullptr) return nullptr;
    std::shared_ptr<TileData> record = store->getTileData(TileData::generateId(tile));
    return record && record->isKingdomCity() ? record : nullptr;
}

// Whether some troop of the garrison passes the test, in list order.
template <typename Test>
bool anyTroop(const TileData& city, Test test) {
    for (const engine::Value& troop : city.getKingdomTroops()) {
        if (troop.getType() != engine::Value::Type::MAP) continue;
        if (test(troop.asValueMap())) return true;
    }
    return false;
}

// Whether (x, y) lies within reach steps of the kingdom city, by its rows:
// c = reach + 1 - |256 - x|, moved by one toward the even side, bounds the
// rows 512 - c to 512 + c.
bool inDiamond(int32_t x, int32_t y, int32_t reach) {
    const int32_t c0 = reach + 1 - std::abs(WorldController::kKingdomCityX - x);
    const int32_t s = (x % 2 != 0) ? 1 : -1;
    // The remainder takes the sign of the dividend, as C++'s does.
    const int32_t c = c0 + ((s * c0) % 2);
    return WorldController::kKingdomCityY - c <= y && y <= WorldController::kKingdomCityY + c;
}

// Shows the window with its mask clear.
void showClear(AbstractWindowWidget* window) {
    if (window == nullptr) return;
    window->setMaskOpacity(0);
    if (WindowController* windows = WindowController::getInstance()) windows->showWindow(window);
}

// The same for a popup about a tile.
void showTileWindow(NewWorldWindow* window, int64_t tileId, const WorldPoint& tile) {
    if (window == nullptr) return;
    window->setTileId(tileId);
    window->setVec3(tile);
    showClear(window);
}

}  // namespace

bool WorldController::isInForbiddenZone(const WorldPoint& tile) {
    TMXConfig* table = mapTable();
    WholeTile whole;
    if (table == nullptr || !wholeTile(tile, whole)) return false;
    return table->getTMXType(whole.serverId, whole.x, whole.y) == kForbiddenType;
}

bool WorldController::isInWarZone(int32_t x, int32_t y) {
    TMXConfig* table = mapTable();
    if (table == nullptr) return false;
    return table->getTMXType(playerKingdom(), x, y) == kWarZoneType;
}

bool WorldController::isInKingdomCityZone(int32_t x, int32_t y) {
    if (x <= 251 || x > 260 || y < 508 || y > 516) return false;
    return inDiamond(x, y, 4);
}

bool WorldController::isInKingdomCitySpriteZone(int32_t x, int32_t y) {
    if (x <= 253 || x > 258 || y <= 509 || y > 514) return false;
    return inDiamond(x, y, 2);
}

WorldPoint WorldController::getKingdomCityTile(int32_t serverId) {
    return WorldPoint{static_cast<float>(kKingdomCityX), static_cast<float>(kKingdomCityY),
                      static_cast<float>(serverId)};
}

bool WorldController::isKing() { return isKing(playerKingdom()); }

bool WorldController::isKing(int32_t serverId) {
    const std::shared_ptr<KingdomWarData> data = warData(serverId);
    if (!data) return false;
    // A kingdom without a king has none to be, also before the login.
    const std::string king = data->getKingUserId();
    return !king.empty() && king == playerId();
}

bool WorldController::isFriendOfKing(int32_t serverId) {
    if (isKing()) return false;
    const std::shared_ptr<KingdomWarData> data = warData(serverId);
    if (!data) return false;
    AllianceDataManager* alliances = AllianceDataManager::getInstance();
    const std::shared_ptr<AllianceMemberInfo> member = alliances != nullptr ? alliances->getMemberInfo() : nullptr;
    const std::string own = member ? member->getAllianceId() : std::string();
    const std::string king = data->getKingAllianceId();
    if (own.empty() || king.empty()) return false;
    return own == king;
}

bool WorldController::hasTroopInKingdomCity(const WorldPoint& tile) {
    const std::shared_ptr<TileData> city = kingdomCityRecord(tile);
    if (!city) return false;
    const std::string uid = playerId();
    if (uid.empty()) return false;
    return anyTroop(*city, [&uid](const engine::ValueMap& troop) {
        const auto found = troop.find("uid");
        return found != troop.end() && found->second.asString() == uid;
    });
}

bool WorldController::hasAnyHeroInKingdomCity(int32_t serverId) {
    const std::shared_ptr<TileData> city = kingdomCityRecord(getKingdomCityTile(serverId));
    if (!city) return false;
    return anyTroop(*city, [](const engine::ValueMap& troop) { return troop.count("hero_name") != 0; });
}

void WorldController::showWarZoneWindow(const WorldPoint& tile) {
    showTileWindow(WorldWarZoneWindow::create(), TileData::generateId(tile), tile);
}

void WorldController::showBookmarkWindow(const WorldPoint& tile) {
    WorldBookmarkWindow* window = WorldBookmarkWindow::create();
    if (window == nullptr) return;
    window->showWindow(tile);
    showClear(window);
}

void WorldController::showWarZoneInfoWindow() { showClear(WorldWarZoneInfoWindow::create()); }

void WorldController::showKingdomCityInfoWindow() { showClear(WorldKingdomCityInfoWindow::create()); }

void WorldController::showKingdomCityDetailInfoWindow() {
    WorldKingdomCityDetailInfoWindow* window = WorldKingdomCityDetailInfoWindow::create();
    if (window == nullptr) return;
    if (WindowController* windows = WindowController::getInstance()) windows->showWindow(window);
    // Hangs from the top of the screen and lets the touches through to the map.
    const engine::ViewSize visible = engine::Director::getInstance().getVisibleSize();
    window->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    window->setPosition(engine::Vec2(visible.width / 2, visible.height));
    window->setEnabled(true);
    window->setTouchEnabled(true);
    window->setSwallowTouches(false);
}

void WorldController::showTeamRallyWindow(int64_t tileId) {
    showTileWindow(WorldTeamRallyWindow::create(), tileId, TileData::getTileById(tileId));
}

void WorldController::showKingdomCityWindow(const WorldPoint& tile) {
    WholeTile whole;
    if (!wholeTile(tile, whole)) return;
    const std::shared_ptr<KingdomWarData> data = warData(whole.serverId);
    if (!data) return;
    if (!data->isPeace() && !data->isWar()) return;
    if (!isInKingdomCitySpriteZone(whole.x, whole.y)) {
        if (!data->isWar()) return;
        if (WindowController* windows = WindowController::getInstance()) {
            windows->showAlertWindow("W500026", "W500027", nullptr, "B100033");
        }
        return;
    }
    WorldKingdomCityWindow* window = WorldKingdomCityWindow::create();
    if (window == nullptr) return;
    // The actions' rules read the position, so it is set before the fill.
    window->setTileId(TileData::generateId(tile));
    window->setVec3(tile);
    window->setMaskOpacity(0);
    window->updateInfo(whole.serverId);
    if (WindowController* windows = WindowController::getInstance()) windows->showWindow(window);
}
