/*
 * Turns a server answer about one map tile into a record, and converts between tile positions and
 * the numeric ids made from them. An answer is first read in full into a separate Fill, without
 * the record's locks, and then swapped in under them, so other threads see either the old values
 * or the new ones. The id and the signature are derived from fields read earlier, so the reading
 * order matters. Ids count tiles across all servers, and the world layout controller translates
 * between such a position and a server with its own x and y.
 */
#include "Data/World/TileData.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <memory>
#include <tuple>
#include <utility>

#include "Config/World/MonsterDesc.h"
#include "Config/World/WorldConfigManager.h"
#include "Constants/CommonUtils.h"
#include "Constants/ReadNotes.h"
#include "Constants/ValueMapUtils.h"
#include "Controller/WorldCrossServerController.h"
#include "Data/Effect/CityBuffData.h"
#include "Data/GameUser.h"

namespace {

// An id is y * 100000 + x, so x has to stay below this factor for the two to be told apart again.
constexpr int64_t kIdRowFactor = 100000;
constexpr int32_t kOldIdRowFactor = 2000;
constexpr std::size_t kBuffBuckets = 10;

// Callers that turn positions into ids or back test the result for null and fall back to 0 or an
// empty point.
WorldCrossServerController* layout() { return WorldCrossServerController::getInstance(); }

// The floor of a coordinate; 0 for one that is no int.
int32_t floorOrZero(float value) {
    int32_t floored = 0;
    return floorTileCoordinate(value, floored) ? floored : 0;
}

// The server's seconds as milliseconds, held at the 64-bit bounds.
int64_t secondsToMilliseconds(int64_t seconds) {
    // The bounds are divided beforehand, so the comparison happens before a multiplication could
    // overflow. The largest value that is still multiplied is 9223372036854775 seconds.
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max() / 1000;
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min() / 1000;
    if (seconds > kMax || seconds < kMin) read_notes::note("tile times clamped");
    if (seconds > kMax) return std::numeric_limits<int64_t>::max();
    if (seconds < kMin) return std::numeric_limits<int64_t>::min();
    return seconds * 1000;
}

// The text of the signature's format, however long the numbers.
std::string signatureText(int32_t serverId, int32_t x, int32_t y, int32_t type, int32_t level, int32_t guard,
                          int32_t attackedStatus, bool capture, double bounty, int32_t kingdomTitle,
                          int32_t monsterId, int64_t monsterUpdateTime) {
    // Twelve values joined by underscores. The bounty prints with six decimals, so a tile may read
    // "1_10_20_3_5_0_0_0_1.500000_0_0_0".
    constexpr const char* kFormat = "%d_%d_%d_%d_%d_%d_%d_%d_%f_%d_%d_%lld";
    // Measuring and writing share one lambda, so both passes are sure to use the same arguments.
    const auto print = [&](char* buffer, std::size_t size) {
        return std::snprintf(buffer, size, kFormat, serverId, x, y, type, level, guard, attackedStatus,
                             capture ? 1 : 0, bounty, kingdomTitle, monsterId,
                             static_cast<long long>(monsterUpdateTime));
    };
    const int length = print(nullptr, 0);
    if (length <= 0) return std::string();
    // snprintf also writes a terminator, so one byte more is reserved and then cut off again by
    // the resize.
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    print(&text[0], text.size());
    text.resize(static_cast<std::size_t>(length));
    return text;
}

}  // namespace

const engine::Color3B TileData::PLAYER_COLOR(255, 0, 0);
const engine::Color3B TileData::SELF_COLOR(14, 201, 115);
const engine::Color3B TileData::FRIEND_COLOR(47, 99, 240);
const engine::Color3B TileData::DEFAULT_COLOR(168, 101, 15);

TileData::TileData() : _buffs(kBuffBuckets) {}

// Copies a chosen set of fields, not the whole record. The buffs start empty, and fields not
// listed, such as the signature, the monster description and the kingdom titles, keep their
// defaults. A new field is carried over only if it is added here.
TileData::TileData(const TileData& other) : _buffs(kBuffBuckets) {
    // One snapshot takes the other record's lock a single time, so the copied values belong
    // together.
    const Fields o = other.snapshot();
    _fields.x = o.x;
    _fields.y = o.y;
    _fields.serverId = o.serverId;
    _fields.id = o.id;
    _fields.type = o.type;
    _fields.occupied = o.occupied;
    _fields.occupiedName = o.occupiedName;
    _fields.occupiedAlliance = o.occupiedAlliance;
    _fields.occupiedAllianceName = o.occupiedAllianceName;
    _fields.occupiedAllianceFullName = o.occupiedAllianceFullName;
    _fields.level = o.level;
    _fields.isGuard = o.isGuard;
    _fields.head = o.head;
    _fields.wildValue = o.wildValue;
    _fields.wildGatherStartTime = o.wildGatherStartTime;
    _fields.wildGatherValue = o.wildGatherValue;
    _fields.wildGatherSpeed = o.wildGatherSpeed;
    _fields.reinforceCount = o.reinforceCount;
    _fields.reinforceMax = o.reinforceMax;
    _fields.power = o.power;
    _fields.kills = o.kills;
    _fields.monsterHealth = o.monsterHealth;
    _fields.monsterHealthMax = o.monsterHealthMax;
    _fields.monsterId = o.monsterId;
    _fields.monsterUpdateTime = o.monsterUpdateTime;
    _fields.hasCapture = o.hasCapture;
    _fields.towerLevel = o.towerLevel;
    _fields.bounty = o.bounty;
    _fields.heroName = o.heroName;
    _fields.heroLevel = o.heroLevel;
    _fields.vipLevel = o.vipLevel;
    _fields.vipStatus = o.vipStatus;
    _fields.privilege = o.privilege;
    // The copy counts as updated now and does not inherit the source's time.
    _fields.updatedAt = serverTimeNow();
}

int64_t TileData::serverTimeNow() {
    return GameUser::correctedNow();
}

// Returns a full copy, so the caller can go on reading it after the lock is released.
TileData::Fields TileData::snapshot() const {
    std::lock_guard<std::recursive_mutex> lock(_mutex);
    return _fields;
}

// Builds a fresh Fields from the answer and touches no stored field, so it needs no lock. Missing
// keys get 0, an empty text or the player's own servers. Besides its result it may leave notes and
// pass a monster description on to WorldConfigManager.
TileData::Fields TileData::readFields(const engine::ValueMap& tile) {
    const GameUser* user = GameUser::getInstance();
    // Without a GameUser both server defaults are 0.
    const int32_t ownServer = user != nullptr ? user->getServerId() : 0;
    const int32_t ownWorldServer = user != nullptr ? user->getWorldServerId() : 0;
    const auto integer = [&](const char* key) { return try_get_int_value(tile, key, 0); };
    const auto wide = [&](const char* key) { return try_get_longlong_value(tile, key, 0); };
    const auto real = [&](const char* key) { return try_get_double_value(tile, key, 0.0); };
    const auto text = [&](const char* key) { return try_get_string_value(tile, key, ""); };
    const auto milliseconds = [&](const char* key) { return secondsToMilliseconds(wide(key)); };

    Fields f;
    // The id always follows the position; the answer's "cross_map_id" is not used.
    f.userServerId = try_get_int_value(tile, "user_server_id", ownServer);
    f.x = integer("x");
    f.y = integer("y");
    f.serverId = try_get_int_value(tile, "server_id", ownWorldServer);
    // The position goes through floats, which hold whole numbers exactly up to 16777216.
    f.vec3 = WorldPoint{static_cast<float>(f.x), static_cast<float>(f.y), static_cast<float>(f.serverId)};
    // Needs x, y and the server, so it has to follow them.
    f.id = generateId(f.vec3);
    // What the record held out of range is told once the answer is read.
    for (const char* key : {"x", "y", "server_id"}) {
        // A missing key is no error and leaves no note; only a value that is present and does not
        // fit an int does.
        if (valuemap_contains_key(tile, key) && !value_fits_int(tile.at(key))) {
            read_notes::note("tile coordinates out of range");
        }
    }

    f.type = integer("type");
    // Ids and names key stores and are compared: one holding a NUL is refused.
    f.occupied = try_get_name_value(tile, "occupied", "");
    f.occupiedName = try_get_name_value(tile, "occupied_name", "");
    f.occupiedAlliance = try_get_name_value(tile, "occupied_alliance", "");
    f.occupiedAllianceName = text("alliance_short_name");
    f.occupiedAllianceFullName = text("alliance_name");
    f.level = integer("level");
    f.isGuard = integer("is_guard");
    f.head = integer("head");

    f.updatedAt = serverTimeNow();

    f.wildValue = integer("wild_value");
    f.wildGatherStartTime = milliseconds("wild_gather_time");
    f.wildGatherValue = real("wild_gather_value");
    f.wildGatherSpeed = real("wild_gather_speed");
    f.reinforceCount = integer("reinforce");
    f.reinforceMax = integer("reinforce_max");
    f.power = wide("power");
    f.kills = wide("kills");
    f.flagShape = integer("a_banner1");
    f.flagColor = integer("a_banner2");
    f.flagIcon = integer("a_banner3");

    // The fallbacks are static so that a reference to one of them stays valid after the call that
    // was given it.
    static const engine::ValueMap kNoMap;
    static const engine::ValueVector kNoList;
    f.attackedTime = milliseconds("be_attack_time");
    f.attackedStatus = integer("be_attack_status");
    f.resourceId = integer("resource_tile_id");
    f.monsterHealth = integer("health");
    f.monsterHealthMax = integer("health_max");
    f.monsterId = integer("monster_id");
    f.monsterUpdateTime = milliseconds("updatetime");
    f.monsterResearch = try_get_value_map(tile, "research", kNoMap);
    f.monsterAttackStreak = integer("attack_streak");
    f.monsterBuffEndTime = milliseconds("attack_buff_endtime");
    f.monsterEffect = integer("attack_effect");
    f.monsterEnergy = integer("energy");
    f.allianceOpen = try_get_bool_value(tile, "is_open", false);
    f.hasCapture = try_get_bool_value(tile, "has_capture", false);
    f.towerLevel = integer("tower_level");
    f.bounty = real("bounty");
    f.heroName = text("hero_name");
    f.heroLevel = integer("hero_level");
    f.vipLevel = integer("vip");
    f.vipStatus = integer("vip_status");
    f.privilege = integer("privilege");
    f.kingdomTroops = try_get_value_vector(tile, "kingdom_troops", kNoList);
    f.kingdomTitle = integer("kingdom_title");

    forEachValueMapVector(tile, "kingdom_titles", [&f](const engine::ValueMap& entry) {
        f.kingdomTitles.push_back(TileDataKingdomTitle{try_get_int_value(entry, "kingdom_title", 0),
                                                       try_get_int_value(entry, "world_server_id", 0)});
    });
    // Sorting by title and then by server makes the list independent of the order in the answer:
    // (2,5), (1,9), (2,3) becomes (1,9), (2,3), (2,5).
    std::sort(f.kingdomTitles.begin(), f.kingdomTitles.end(),
              [](const TileDataKingdomTitle& a, const TileDataKingdomTitle& b) {
                  return std::tie(a.kingdomTitle, a.worldServerId) < std::tie(b.kingdomTitle, b.worldServerId);
              });

    // Only a map describes a monster; the monster table keeps an id it holds.
    if (isValueMap(tile, "monster_cfg")) {
        const engine::ValueMap& config = try_get_value_map(tile, "monster_cfg", kNoMap);
        f.monsterDesc = std::make_shared<MonsterDesc>();
        f.monsterDesc->fromValueMap(config);
        if (WorldConfigManager* monsters = WorldConfigManager::getInstance()) monsters->addMonsterDesc(config);
    }

    // Stands at the end because it sums up fields read above; a value set after this line would
    // not show in it.
    f.clientSignature = signatureText(f.serverId, f.x, f.y, f.type, f.level, f.isGuard, f.attackedStatus,
                                      f.hasCapture, f.bounty, f.kingdomTitle, f.monsterId, f.monsterUpdateTime);
    return f;
}

TileData::BuffMap TileData::readBuffs(const engine::ValueMap& tile) {
    BuffMap buffs(kBuffBuckets);
    // The type is read safely in the emplace below: std::move is only a cast there, and the
    // pointer is not taken over before emplace itself runs.
    forEachValueMapVector(tile, "buff", [&buffs](const engine::ValueMap& entry) {
        auto buff = std::make_shared<CityBuffData>();
        buff->fromValueMap(entry);
        // The first buff of a type stays.
        buffs.emplace(buff->getType(), std::move(buff));
    });
    return buffs;
}

// Both parts are read before anything is stored, so an exception while reading leaves the record
// as it was.
TileData::Fill TileData::readFill(const engine::ValueMap& tile) { return Fill{readFields(tile), readBuffs(tile)}; }

// Takes the fill by value because the swaps leave the record's former contents in it.
void TileData::applyFill(Fill fill) {
    {
        std::lock_guard<std::recursive_mutex> lock(_mutex);
        std::swap(_fields, fill.fields);
        // The buff lock is taken inside the record's lock. Code that needs both has to keep this
        // order, or two threads could wait for each other.
        std::lock_guard<std::recursive_mutex> buffLock(_buffMutex);
        _buffs.swap(fill.buffs);
    }
    // The former values are freed with the fill, off the locks.
}

void TileData::fromValueMap(const engine::ValueMap& tile) { applyFill(readFill(tile)); }

// Gives 0 when there is no layout controller, which is also the id of the tile at 0, 0.
int64_t TileData::generateId(const WorldPoint& tile) {
    WorldCrossServerController* servers = layout();
    return servers != nullptr ? generateIdByAllServerTile(servers->getAllServerTile(tile)) : 0;
}

// Position (1234, 56) gives 56 * 100000 + 1234 = 5601234. The product is taken in 64 bits, as a
// large y would overflow an int. A coordinate that is no int counts as 0.
int64_t TileData::generateIdByAllServerTile(const engine::Vec2& allServerTile) {
    return static_cast<int64_t>(floorOrZero(allServerTile.y)) * kIdRowFactor + floorOrZero(allServerTile.x);
}

// Undoes generateIdByAllServerTile: 5601234 splits into x = 1234 by the remainder and y = 56 by
// the division. This holds for y from 0 and x from 0 to 99999; a negative x would have borrowed
// from the row.
engine::Vec2 TileData::getAllServerTileById(int64_t tileId) {
    return engine::Vec2(static_cast<float>(tileId % kIdRowFactor), static_cast<float>(tileId / kIdRowFactor));
}

// Goes from the id to the position across all servers and from there to a server and its own
// coordinates. The three getters below pick one part of this result, z being the server.
WorldPoint TileData::getTileById(int64_t tileId) {
    WorldCrossServerController* servers = layout();
    return servers != nullptr ? servers->getTile(getAllServerTileById(tileId)) : WorldPoint{};
}

int32_t TileData::getServerIdById(int64_t tileId) { return floorOrZero(getTileById(tileId).z); }

int32_t TileData::getXById(int64_t tileId) { return floorOrZero(getTileById(tileId).x); }

int32_t TileData::getYById(int64_t tileId) { return floorOrZero(getTileById(tileId).y); }

// Position (3, 4) gives 3 + 2000 * 4 = 8003. This numbering differs from generateId, so ids of the
// two kinds must not be mixed.
int32_t TileData::generateOldId(int32_t i, int32_t j) {
    // Wraps instead of overflowing for coordinates far off any map.
    return static_cast<int32_t>(static_cast<int64_t>(i) + int64_t{kOldIdRowFactor} * static_cast<int64_t>(j));
}

// Valid values run from 0 to the width minus 1, within one server and not across all of them.
bool TileData::TileDataXIsValid(int32_t x) { return x >= 0 && x < WorldCrossServerController::kServerWidth; }

bool TileData::TileDataYIsValid(int32_t y) { return y >= 0 && y < WorldCrossServerController::kServerHeight; }

// Compares the tile's server, held in z, with the player's world server. Without a GameUser the
// comparison is with 0.
bool TileData::TileInOtherServer(const WorldPoint& tile) {
    GameUser* user = GameUser::getInstance();
    const int32_t own = user != nullptr ? user->getWorldServerId() : 0;
    return floorOrZero(tile.z) != own;
}

// True on the outermost row or column of a server's own map. The coordinates are floored first, so
// 0.7 counts as 0 and lies on the edge. The server in z plays no part.
bool TileData::TileInBoundryLine(const WorldPoint& tile) {
    const int32_t x = floorOrZero(tile.x);
    const int32_t y = floorOrZero(tile.y);
    return x == 0 || x == WorldCrossServerController::kServerWidth - 1 || y == 0 ||
           y == WorldCrossServerController::kServerHeight - 1;
}
