// The reachability rules of the kingdoms: where the map may scroll, what a
// kingdom shows, where the city may move and which tile actions another
// kingdom allows.
#include <cmath>
#include <memory>

#include "Controller/ItemController.h"
#include "Controller/WorldController.h"
#include "Controller/WorldCrossServerController.h"
#include "Data/Effect/CityBuffData.h"
#include "Data/Effect/EffectDataManager.h"
#include "Data/Event/EventDataManager.h"
#include "Data/Event/EventInfoData.h"
#include "Data/GlobalData.h"
#include "Data/World/TileData.h"

namespace {

// The item that opens another kingdom's empty tiles.
constexpr int kOtherKingdomItemId = 1000012;

// A tile value cut toward zero; 0 for a value that is not finite or lies
// outside the int range, which no tile has.
int32_t truncated(float value) {
    if (!std::isfinite(value)) return 0;
    // The range is compared in double because a float cannot hold 2147483647 exactly, and
    // converting an out-of-range value to int is undefined.
    const double cut = std::trunc(static_cast<double>(value));
    if (cut < -2147483648.0 || cut > 2147483647.0) return 0;
    return static_cast<int32_t>(cut);
}

// Without the settings object the answer is false, so the stricter rule of opened kingdoms
// applies.
bool isTestBuild() {
    GlobalData* settings = GlobalData::getInstance();
    return settings != nullptr && settings->stringFromKey("production_mode") == "test";
}

// The basis of all the tile actions below; a change here changes every one of them at once.
bool isOwnKingdomTile(const WorldPoint& tile) { return !TileData::TileInOtherServer(tile); }

}  // namespace

// Coordinates are floored here, so x = -0.5 becomes -1 and is out of bounds, while cutting toward
// zero would turn it into column 0.
bool WorldCrossServerController::canGoTo(const WorldPoint& tile) const {
    int32_t x = 0;
    int32_t y = 0;
    int32_t serverId = 0;
    if (!floorTileCoordinate(tile.x, x) || !floorTileCoordinate(tile.y, y) || !floorTileCoordinate(tile.z, serverId)) {
        return false;
    }
    // The two modes ask different sources: the layout, or the kingdom's current state. An opened
    // kingdom with an even id has no cell, so it can pass here and still fail isTileValid.
    const bool reachable = isTestBuild() ? _infosByServerId.count(serverId) > 0 : isServerOpened(serverId);
    if (!reachable) return false;
    // Bounds and parity only: an opened kingdom without a cell still passes.
    return TileData::TileDataXIsValid(x) && TileData::TileDataYIsValid(y) && (x % 2) == (y % 2);
}

bool WorldCrossServerController::canShowKingdomCity(const WorldPoint& tile) const {
    return isServerOpened(truncated(tile.z));
}

bool WorldCrossServerController::canShowBorder(const WorldPoint& tile) const {
    return isServerOpened(truncated(tile.z));
}

// Cuts the values to whole numbers and leaves the decision to the overload with integers.
bool WorldCrossServerController::shouldHideWarZoneArea(const WorldPoint& tile) const {
    return shouldHideWarZoneArea(truncated(tile.z), truncated(tile.x), truncated(tile.y));
}

// The order of the tests matters: own kingdom first, then the opened state, then the invader
// status, which decides alone while it runs. The event and the item count just when that status is
// absent.
bool WorldCrossServerController::canShowEmptyWindow(const WorldPoint& tile) const {
    if (isOwnKingdomTile(tile)) return true;
    const int32_t serverId = truncated(tile.z);
    if (!isServerOpened(serverId)) return false;
    EffectDataManager* effects = EffectDataManager::getInstance();
    if (effects != nullptr && effects->hasStatus(WorldController::kInvaderStatus)) {
        // While the invader status runs only the kingdom it records qualifies.
        const std::shared_ptr<CityBuffData> buff = effects->getCityBuffDataByType(WorldController::kInvaderStatus);
        // Returns in either case, so a player whose status records kingdom 7 is refused kingdom 9
        // even with the item in the bag. A status without buff data admits no other kingdom.
        return buff != nullptr && buff->isKingdomEventServer(serverId) &&
               buff->getOriginalWorldServerId() == serverId;
    }
    EventDataManager* events = EventDataManager::getInstance();
    const std::shared_ptr<EventInfoData> event =
        events != nullptr ? events->getEventInfoDataByType(WorldController::kCrossKingdomEvent) : nullptr;
    // Either the event or the item is enough; a missing event falls through to the bag.
    if (event != nullptr && event->isKillingEventTargetKingdom(serverId)) return true;
    ItemController* items = ItemController::getInstance();
    return items != nullptr && items->hasItem(kOtherKingdomItemId);
}

// The id forms turn the id into a tile and ask the tile form, so both give the same answer and a
// rule needs changing in one place.
bool WorldCrossServerController::canOccupyResource(int64_t tileId) const {
    return canOccupyResource(TileData::getTileById(tileId));
}
bool WorldCrossServerController::canOccupyResource(const WorldPoint& tile) const { return isOwnKingdomTile(tile); }

bool WorldCrossServerController::canAttackMonster(const WorldPoint& tile) const { return isOwnKingdomTile(tile); }

bool WorldCrossServerController::canScout(int64_t tileId) const { return canScout(TileData::getTileById(tileId)); }
bool WorldCrossServerController::canScout(const WorldPoint& tile) const { return isOwnKingdomTile(tile); }

bool WorldCrossServerController::canAttack(int64_t tileId) const { return canAttack(TileData::getTileById(tileId)); }
bool WorldCrossServerController::canAttack(const WorldPoint& tile) const { return isOwnKingdomTile(tile); }

bool WorldCrossServerController::canReinforce(int64_t tileId) const {
    return canReinforce(TileData::getTileById(tileId));
}
bool WorldCrossServerController::canReinforce(const WorldPoint& tile) const { return isOwnKingdomTile(tile); }

bool WorldCrossServerController::canResourceHelp(int64_t tileId) const {
    return canResourceHelp(TileData::getTileById(tileId));
}
bool WorldCrossServerController::canResourceHelp(const WorldPoint& tile) const { return isOwnKingdomTile(tile); }

bool WorldCrossServerController::canTeamRally(int64_t tileId) const {
    return canTeamRally(TileData::getTileById(tileId));
}
bool WorldCrossServerController::canTeamRally(const WorldPoint& tile) const { return isOwnKingdomTile(tile); }

// The three barred areas are tested before the kingdom, so they hold in the player's own kingdom
// too. In column 252 the kingdom-city zone covers just row 512, and towards column 256 it widens
// to rows 508 to 516. Without the map table the forbidden-zone test answers false and stops
// nothing.
bool WorldCrossServerController::canMoveCity(const WorldPoint& tile) const {
    const int32_t x = truncated(tile.x);
    const int32_t y = truncated(tile.y);
    if (TileData::TileInBoundryLine(tile)) return false;
    if (WorldController::isInKingdomCityZone(x, y)) return false;
    if (WorldController::isInForbiddenZone(tile)) return false;
    // The war zone does not stop a move; the move asks about the shield.
    if (isOwnKingdomTile(tile)) return true;
    if (!isServerOpened(truncated(tile.z))) return false;
    return canShowEmptyWindow(tile);
}

// Stricter than canMoveCity: another kingdom is refused outright, whatever event or item the
// player has, and the war zone is barred as well.
bool WorldCrossServerController::canOccupySpace(const WorldPoint& tile) const {
    const int32_t x = truncated(tile.x);
    const int32_t y = truncated(tile.y);
    if (!isOwnKingdomTile(tile)) return false;
    if (TileData::TileInBoundryLine(tile)) return false;
    if (WorldController::isInKingdomCityZone(x, y)) return false;
    if (WorldController::isInForbiddenZone(tile)) return false;
    // isInWarZone looks the tile up in the player's own kingdom whatever the tile's server id, so
    // the own-kingdom test above has to come first.
    return !WorldController::isInWarZone(x, y);
}
