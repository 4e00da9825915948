// March times, speed bonuses, scout cost, resource weights and the march
// range of the world controller. Every table row is looked up at each call.
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Config/Building/BuildingConfig.h"
#include "Config/ConfigManager.h"
#include "Config/DataConfig.h"
#include "Constants/CommonUtils.h"
#include "Constants/ConfigUtils.h"
#include "Controller/HeroController.h"
#include "Controller/WindowController.h"
#include "Controller/WorldController.h"
#include "Controller/WorldCrossServerController.h"
#include "Data/GameUser.h"
#include "Data/Village.h"
#include "Data/World/MarchQueue.h"
#include "Data/World/TileData.h"
#include "Data/World/WorldDistance.h"

namespace {

constexpr const char* kMarchSpeedRow = "march_speed";
constexpr const char* kMarchDistanceRow = "march_distance";
constexpr const char* kWorldSpeedRow = "world_speed";
constexpr const char* kResourceWeightRow = "resource_weight";

// Value positions (0 reads "k1").
constexpr int kScoutSpeed = 0;
// The same small numbers recur because they index different rows: the three speeds belong to
// "march_speed", the next five positions to "march_distance" and kScoutBaseCost to "world_speed".
// A position used with another row reads an unrelated value without any error. This one reads "k2"
// of "march_speed".
constexpr int kTradeSpeed = 1;
constexpr int kHeroSpeed = 2;
constexpr int kSpeedDivisor = 0;
constexpr int kDistanceFactor = 1;
constexpr int kRangeFactor = 2;
constexpr int kRangeRadicand = 3;
constexpr int kWarZoneSlowDown = 4;
constexpr int kScoutBaseCost = 1;

// Effects of the speed bonuses.
constexpr int kMarchSpeedEffect = 4080;
// Counted for trade marches only; troop and hero marches leave it out.
constexpr int kTradeSpeedEffect = 4081;
// Counted for a hero march in every case, for a trade march while the general is neither captured
// nor dead, and for a troop march when the caller says the general goes along.
constexpr int kGeneralSpeedEffect = 10011;

constexpr int kWatchtowerType = 100300;

// Null when the table manager is missing, so each caller tests the row first. The fallbacks
// differ: times, costs and weights drop to 0, while the range check lets the march pass.
std::shared_ptr<DataConfig> dataRow(const char* name) {
    ConfigManager* tables = ConfigManager::getInstance();
    return tables != nullptr ? tables->getDataConfig(name) : nullptr;
}

// The result is a percentage, not a factor: getMarchTimeWithBuff turns 25 into 1.25.
float bonusOf(const std::vector<int>& effectIds) { return static_cast<float>(getConfigEffectPercent(effectIds)); }

// The straight distance between two all-server tiles, in tiles, as a 32-bit
// float.
double allServerDistance(const engine::Vec2& a, const engine::Vec2& b) {
    // Widening after the call keeps the 32-bit rounding of the distance; the arithmetic that
    // follows runs in double.
    return static_cast<double>(worldDistance(a, b));
}

// Both tiles of one kingdom, by the floors of their server ids.
bool sameKingdom(const WorldPoint& a, const WorldPoint& b) {
    int32_t first = 0;
    int32_t second = 0;
    // Server ids travel as floats in z, so 3.0 and 3.9 name the same kingdom. If either floor
    // cannot be taken, the answer is false and the march is not treated as staying in one kingdom.
    return floorTileCoordinate(a.z, first) && floorTileCoordinate(b.z, second) && first == second;
}

// Moves a kingdom's own tile into the single plane shared by all kingdoms, where distances across
// borders make sense. Without the layout every tile becomes (0, 0), so both ends of a march
// coincide.
engine::Vec2 allServerTile(const WorldPoint& tile) {
    WorldCrossServerController* layout = WorldCrossServerController::getInstance();
    return layout != nullptr ? layout->getAllServerTile(tile) : engine::Vec2(0, 0);
}

// Whole seconds, rounded up; 0 for a time that is not a positive finite
// number, the largest int beyond its range.
int32_t wholeSeconds(double seconds) {
    // This also stops NaN, which would pass a plain comparison and then have no valid conversion
    // to int.
    if (!std::isfinite(seconds) || seconds <= 0) return 0;
    const double up = std::ceil(seconds);
    // 12.01 becomes 13 and 12.0 stays 12. The limit is tested before the cast, because converting
    // a double outside the int range is undefined in C++.
    return up >= static_cast<double>(INT32_MAX) ? INT32_MAX : static_cast<int32_t>(up);
}

// A table value cut toward zero; 0 when it does not fit an int.
int32_t cutToInt(double value) {
    if (!std::isfinite(value)) return 0;
    // The range is tested on the cut value, so 2147483647.5 still fits and gives 2147483647, and
    // -3.7 gives -3.
    const double cut = std::trunc(value);
    if (cut < static_cast<double>(INT32_MIN) || cut > static_cast<double>(INT32_MAX)) return 0;
    return static_cast<int32_t>(cut);
}

// The leading integer of a text; 0 when it starts with no number or the
// number does not fit an int.
int32_t leadingInt(const std::string& text) {
    // strtol sets errno on overflow but does not clear it on success, so an old ERANGE would
    // otherwise turn a good number into 0.
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    // An untouched end pointer means that no digits were read. The int limits matter where long
    // has 64 bits and ERANGE alone would let larger numbers through. "150abc" gives 150, "abc"
    // gives 0.
    if (end == text.c_str() || errno == ERANGE || value < INT32_MIN || value > INT32_MAX) return 0;
    return static_cast<int32_t>(value);
}

}  // namespace

// A bonus of 0 becomes the factor 1, so scouts walk at the plain table speed.
float WorldController::getScoutMarchBuff() { return 0.0f; }

float WorldController::getHeroMarchBuff() { return bonusOf({kMarchSpeedEffect, kGeneralSpeedEffect}); }

float WorldController::getTradeMarchBuff() {
    // Both conditions must hold: a captured or a dead general alone is enough to drop the
    // general's effect from the trade bonus.
    if (!HeroController::isGeneralCaputured() && !HeroController::isGeneralDeath()) {
        return bonusOf({kMarchSpeedEffect, kTradeSpeedEffect, kGeneralSpeedEffect});
    }
    return bonusOf({kMarchSpeedEffect, kTradeSpeedEffect});
}

float WorldController::getTroopMarchBuff(bool withGeneral) {
    if (withGeneral) return bonusOf({kMarchSpeedEffect, kGeneralSpeedEffect});
    return bonusOf({kMarchSpeedEffect});
}

// Time is distance * distance factor / (speed * divisor) / (1 + bonus / 100). With distance 120,
// factor 2, speed 4, divisor 3 and bonus 25 that is 240 / 12 = 20, then 20 / 1.25 = 16. The result
// is unrounded, so that callers can add pieces before rounding.
double WorldController::getMarchTimeWithBuff(const engine::Vec2& from, const engine::Vec2& to, float speed,
                                             float bonus) {
    const std::shared_ptr<DataConfig> row = dataRow(kMarchDistanceRow);
    if (!row) return 0;
    const double divisor = row->getValue(kSpeedDivisor);
    // A bonus of -100 makes this factor 0, and a lower one makes it negative. The test below is
    // written with negated comparisons so that NaN is refused as well.
    const float bonusFactor = bonus / 100.0f + 1.0f;
    // A speed, divisor or bonus factor of 0 or less gives no time, never an
    // infinite or negative one.
    if (!(speed > 0) || !(divisor > 0) || !(bonusFactor > 0)) return 0;
    const double time = allServerDistance(from, to) * row->getValue(kDistanceFactor) /
                        (static_cast<double>(speed) * divisor) / static_cast<double>(bonusFactor);
    // Catches what the earlier test does not cover: a distance of 0, a negative distance factor,
    // or an overflow to infinity.
    return std::isfinite(time) && time > 0 ? time : 0;
}

double WorldController::getMarchTimeWithBuff(const WorldPoint& from, const WorldPoint& to, float speed, float bonus) {
    return getMarchTimeWithBuff(allServerTile(from), allServerTile(to), speed, bonus);
}

// Prices a march whose part inside the war-zone circle is slower. There are three outcomes: the
// plain time when no slow-down applies, the whole way at the slowed speed when both ends lie in
// one kingdom's circle, and otherwise the sum over the pieces that getMarchPointsWithWarZone cuts.
double WorldController::getMarchTimeWithWarZone(const WorldPoint& from, const WorldPoint& to, float speed,
                                                float bonus) {
    const std::shared_ptr<DataConfig> row = dataRow(kMarchDistanceRow);
    if (!row) return getMarchTimeWithBuff(from, to, speed, bonus);
    const double slowDown = row->getValue(kWarZoneSlowDown);
    // A value of 1 or less, or NaN, counts as no slow-down, which also keeps the division below
    // away from 0.
    if (!(slowDown > 1.0)) return getMarchTimeWithBuff(from, to, speed, bonus);
    // With speed 6 and a slow-down of 2 the march walks at 3 inside the circle, so that part takes
    // twice as long.
    const float slowed = static_cast<float>(static_cast<double>(speed) / slowDown);
    // A straight line between two points of a circle stays inside it, so no cutting is needed. The
    // kingdom test is essential because the circle test looks at a tile's place within its own
    // kingdom: two tiles can both pass it and still be kingdoms apart.
    if (isInWarZoneCircle(from) && isInWarZoneCircle(to) && sameKingdom(from, to)) {
        return getMarchTimeWithBuff(from, to, slowed, bonus);
    }
    const MarchPath path = getMarchPointsWithWarZone(from, to);
    // With just the two ends there is nothing to price separately.
    if (path.size() <= 2) return getMarchTimeWithBuff(from, to, speed, bonus);
    // Pieces are added as doubles and rounded once by the caller; rounding each piece up could add
    // a second per piece.
    double sum = 0;
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        // A piece is slow when both its ends carry the flag. Flags of false, true, true, false
        // give a fast approach, a slow crossing and a fast rest.
        const bool inWarZone = path[i].inWarZone && path[i + 1].inWarZone;
        sum += getMarchTimeWithBuff(static_cast<const engine::Vec2&>(path[i]),
                                    static_cast<const engine::Vec2&>(path[i + 1]), inWarZone ? slowed : speed, bonus);
    }
    return sum;
}

namespace {
// The march speed of one kind from "march_speed"; 0 without the row.
double marchSpeed(int position) {
    const std::shared_ptr<DataConfig> row = dataRow(kMarchSpeedRow);
    return row ? row->getValue(position) : 0;
}
}  // namespace

// The pattern shared by the scout, hero and trade times: read the speed of the kind, stop with 0
// when it is missing or not positive, add the kind's bonus, then round up once. A time of 90.2 is
// returned as 91.
int32_t WorldController::getScoutMarchTime(const WorldPoint& from, const WorldPoint& to) {
    const double speed = marchSpeed(kScoutSpeed);
    if (!(speed > 0)) return 0;
    return wholeSeconds(getMarchTimeWithWarZone(from, to, static_cast<float>(speed), getScoutMarchBuff()));
}

int32_t WorldController::getHeroMarchTime(const WorldPoint& from, const WorldPoint& to) {
    const double speed = marchSpeed(kHeroSpeed);
    if (!(speed > 0)) return 0;
    return wholeSeconds(getMarchTimeWithWarZone(from, to, static_cast<float>(speed), getHeroMarchBuff()));
}

int32_t WorldController::getTradeMarchTime(const WorldPoint& from, const WorldPoint& to) {
    const double speed = marchSpeed(kTradeSpeed);
    if (!(speed > 0)) return 0;
    return wholeSeconds(getMarchTimeWithWarZone(from, to, static_cast<float>(speed), getTradeMarchBuff()));
}

// The speed comes from the caller here, not from "march_speed"; the other steps are those of the
// kinds above.
int32_t WorldController::getTroopMarchTime(const WorldPoint& from, const WorldPoint& to, float speed,
                                           bool withGeneral) {
    if (!(speed > 0)) return 0;
    return wholeSeconds(getMarchTimeWithWarZone(from, to, speed, getTroopMarchBuff(withGeneral)));
}

int32_t WorldController::getScoutCost(const WorldPoint& target, int32_t towerLevel) {
    const std::shared_ptr<DataConfig> row = dataRow(kWorldSpeedRow);
    const int32_t base = row ? cutToInt(row->getValue(kScoutBaseCost)) : 0;
    // The kingdom city itself has no watchtower.
    if (isInKingdomCitySpriteZone(cutToInt(target.x), cutToInt(target.y))) return base;
    const std::shared_ptr<BuildingConfig> tower = BuildingConfig::getBuildingConfig(kWatchtowerType, towerLevel);
    // The tower's third parameter is a text whose leading number is the surcharge. An unknown
    // level or a text without a number adds nothing, leaving the base cost.
    const int32_t extra = tower ? leadingInt(tower->getPara3()) : 0;
    // Adding in 64 bits lets the sum exceed the int range without overflow, so the clamp below
    // sees the true value. A base of 100 and a surcharge of 150 cost 250.
    const int64_t cost = static_cast<int64_t>(base) + extra;
    return cost > INT32_MAX ? INT32_MAX : cost < INT32_MIN ? INT32_MIN : static_cast<int32_t>(cost);
}

double WorldController::getResourceWeight(ResourceType type) {
    const std::shared_ptr<DataConfig> row = dataRow(kResourceWeightRow);
    if (!row) return 0;
    // Stone (5) and gems (6) take each other's column.
    switch (static_cast<int32_t>(type)) {
        // Columns are read by name here, not by position as elsewhere in this code; "k1" is what
        // position 0 reads.
        case 1: return row->getValue("k1");
        case 2: return row->getValue("k2");
        case 3: return row->getValue("k3");
        case 4: return row->getValue("k4");
        case 5: return row->getValue("k6");
        case 6: return row->getValue("k5");
        default: return 0;
    }
}

namespace {
void showOutOfRange() {
    if (WindowController* windows = WindowController::getInstance()) {
        windows->showAlertWindow("W500018", "W500019", nullptr, "B100033");
    }
}
}  // namespace

// The order decides what the player sees. A target in another server and one beyond the range
// raise the alert, a missing village refuses silently, and a missing table row lets the march
// pass.
bool WorldController::checkMarchDistance(const WorldPoint& target) {
    if (TileData::TileInOtherServer(target)) {
        showOutOfRange();
        return false;
    }
    const std::shared_ptr<DataConfig> row = dataRow(kMarchDistanceRow);
    if (!row) return true;
    GameUser* user = GameUser::getInstance();
    const std::shared_ptr<Village> village = user != nullptr ? user->getVillage() : nullptr;
    if (!village) return false;
    // The village supplies the tile and the user the kingdom; all three are needed to place the
    // city on the shared plane.
    const WorldPoint city{static_cast<float>(village->getX()), static_cast<float>(village->getY()),
                          static_cast<float>(user->getWorldServerId())};
    // The limit is the range factor times the root of the radicand. With 3 and 16 it is 12 tiles:
    // a distance of 12 passes and 12.5 raises the alert.
    const double distance = allServerDistance(allServerTile(city), allServerTile(target));
    // A target at exactly the limit passes.
    if (row->getValue(kRangeFactor) * std::sqrt(row->getValue(kRangeRadicand)) < distance) {
        showOutOfRange();
        return false;
    }
    return true;
}

void WorldController::fixStartPosition(engine::Vec2& start, engine::Vec2& end, const MarchQueue& march) {
    const float p = static_cast<float>(march.getPositionParam());
    // Outside [0, 1), a parameter that is no number included, the march is
    // drawn from its start tile.
    if (!(p >= 0 && p < 1)) return;
    // Moves the start along the line by the march's progress and leaves the end alone. From (10,
    // 20) to (50, 40) at 0.25 the start becomes (20, 25).
    start = engine::Vec2(start.x + (end.x - start.x) * p, start.y + (end.y - start.y) * p);
}

void WorldController::fixStartPosition(WorldPoint& start, WorldPoint& end, const MarchQueue& march) {
    const float p = static_cast<float>(march.getPositionParam());
    // Checked here as well as in the overload called below, so that an unusable parameter leaves
    // the start exactly as given and spares it the trip through the shared plane and back.
    if (!(p >= 0 && p < 1)) return;
    engine::Vec2 allStart = allServerTile(start);
    engine::Vec2 allEnd = allServerTile(end);
    // Interpolated on the shared plane because tile numbers start again in each kingdom; mixing
    // the local x of two kingdoms would give a point off the route.
    fixStartPosition(allStart, allEnd, march);
    if (WorldCrossServerController* layout = WorldCrossServerController::getInstance()) start = layout->getTile(allStart);
}

// Counts the busy marches whose end time has not passed by the corrected clock; one that ends
// exactly now still counts. Empty entries are skipped.
int32_t WorldController::getAvailableMarchQueueCount() {
    GameUser* user = GameUser::getInstance();
    if (user == nullptr) return 0;
    const int64_t now = GameUser::correctedNow();
    int32_t count = 0;
    for (const auto& entry : user->getMarchQueues()) {
        const std::shared_ptr<MarchQueue>& march = entry.second;
        if (march && march->isBusy() && march->getEndTime() >= now) ++count;
    }
    return count;
}
