// Where a march is now: its speed after each speed-up, the battle animation
// before a returning attack moves, and the slower stretch through the war zone.
#include <cfloat>
#include <cmath>
#include <memory>

#include "Config/ConfigManager.h"
#include "Config/DataConfig.h"
#include "Controller/WorldController.h"
#include "Controller/WorldCrossServerController.h"
#include "Data/GameUser.h"
#include "Data/World/MarchQueue.h"
#include "Data/World/WorldDistance.h"
#include "base/Log.h"

namespace {

// A march below this moving time (ms) stands at its start.
constexpr double kShortestMove = 1.1920928955078125e-7;

// The setting's value at index (column "k" index + 1); none without its record.
bool readSetting(const char* record, int index, double& value) {
    // The shared_ptr holds the record while its value is read. On failure value is left untouched,
    // so a caller goes by the returned flag and not by the number.
    ConfigManager* configs = ConfigManager::getInstance();
    const std::shared_ptr<DataConfig> config = configs ? configs->getDataConfig(record) : nullptr;
    if (!config) return false;
    value = config->getValue(index);
    return true;
}

// The share of the way covered at now; a stretch without time is crossed at
// once, so a speed-up that removes the whole rest brings the march to its end.
double integrate(const std::vector<WarZoneDecelerationInfo>& segments, int64_t now) {
    // With stretches of 5 tiles from 0 to 10000 ms and 4 tiles from 10000 to 30000 ms, now = 15000
    // adds 5 whole tiles and 4 * 5000 / 20000 = 1, so 6 tiles are covered.
    double covered = 0;
    for (const WarZoneDecelerationInfo& segment : segments) {
        // Without this skip a stretch still ahead would add a negative part. Skipping instead of
        // stopping also means the sum does not depend on the order of the stretches.
        if (now < segment.startTime) continue;
        if (segment.duration <= 0 || static_cast<double>(now) >= static_cast<double>(segment.startTime) + segment.duration) {
            covered += segment.distance;
        } else {
            covered += segment.distance * static_cast<double>(now - segment.startTime) / segment.duration;
        }
    }
    return covered;
}

// NaN compares false and would pass through unchanged, so callers test for a finite value first.
float clampToEnd(float percent) { return percent > 1.0f ? 1.0f : percent; }

}  // namespace

bool inWarZoneCircle(const engine::Vec2& tile) { return isInWarZoneCircle(WorldPoint{tile.x, tile.y, 0}); }

// Splits the way at the war zone's edges and shares duration over the stretches, a tile inside the
// zone weighing factor times a tile outside. An empty result tells the caller to treat the way as
// one even stretch.
std::vector<WarZoneDecelerationInfo> getWarZoneDecelerationInfos(const engine::Vec2& from, const engine::Vec2& to,
                                                                 double factor, int64_t startTime, int64_t duration) {
    std::vector<WarZoneDecelerationInfo> segments;
    WorldCrossServerController* layout = WorldCrossServerController::getInstance();
    const MarchPath path = WorldController::getMarchPointsWithWarZone(layout->getTile(from), layout->getTile(to));
    // Two points make a single stretch. It would take the whole duration with or without the
    // factor, which cancels out, so nothing is gained by a list.
    if (path.size() <= 2) return segments;
    double weighted = 0;
    for (std::size_t k = 0; k + 1 < path.size(); ++k) {
        const double length = worldDistance(path[k], path[k + 1]);
        // A stretch is slowed only when both its ends lie in the zone; one that merely touches the
        // edge keeps the normal weight.
        const bool slowed = path[k].inWarZone && path[k + 1].inWarZone;
        weighted += slowed ? length * factor : length;
    }
    // No length to share the time over.
    if (!(weighted > 0) || !std::isfinite(weighted)) return segments;
    // Lengths 10, 20 and 10 with the middle one slowed by factor 2 weigh 10 + 40 + 10 = 60. A
    // duration of 60000 ms then splits into 10000, 40000 and 10000 ms, so the total stays the same
    // and only its spread changes.
    for (std::size_t k = 0; k + 1 < path.size(); ++k) {
        const float length = worldDistance(path[k], path[k + 1]);
        const bool slowed = path[k].inWarZone && path[k + 1].inWarZone;
        const double share = static_cast<double>(static_cast<float>(duration) * length);
        WarZoneDecelerationInfo segment;
        segment.startTime = startTime;
        segment.duration = slowed ? share * factor / weighted : share / weighted;
        segment.distance = length;
        segment.fromPoint = path[k];
        segment.toPoint = path[k + 1];
        // Each stretch starts where the one before it ends, cut to whole milliseconds, which keeps
        // the list in time order without gaps of a millisecond or more.
        if (k > 0) {
            const WarZoneDecelerationInfo& before = segments.back();
            segment.startTime = static_cast<int64_t>(static_cast<double>(before.startTime) + before.duration);
        }
        segments.push_back(segment);
    }
    return segments;
}

float MarchQueue::getVelocity(int n) const {
    Lock lock(mutex_);
    return velocityLocked(n);
}

// Speed after the first n speed-ups, relative to the unhurried march, which has 1. It is the way
// still to go, counted in milliseconds at speed 1, divided by the time left. The caller must hold
// the lock, since the cache is written here even though the method is const.
float MarchQueue::velocityLocked(int n) const {
    const std::vector<BoostInfo::Entry>& boosts = boostInfo_.getContent();
    // A count above the number of speed-ups is reported and cut down, so that the indexing below
    // stays in range.
    if (n > static_cast<int>(boosts.size())) {
        engine::Log::assertion(__FILE__, "getVelocity", 765);
        n = static_cast<int>(boosts.size());
    }
    if (n <= 0) return 1.0f;
    // The cache is keyed by the count alone. An entry is right only as long as the speed-ups and
    // the original end time it was worked out from stay the same.
    const auto cached = velocityCache_.find(n);
    if (cached != velocityCache_.end()) return cached->second;
    const int64_t end = IQueue::getOriginalEndTime();
    float velocity = 0;
    float way = 0;
    int64_t left = 0;
    // With an original end of 100000 ms and a speed-up at 40000 that removes 30000, the way is
    // 60000, the time left 30000 and the speed 2.
    if (n == 1) {
        way = static_cast<float>(end - boosts[0].first);
        left = end - boosts[0].first - boosts[0].second;
    } else {
        // Each earlier leg is taken off the way at the speed it was walked. If a second speed-up
        // at 50000 removes 10000 in the same example, the time left is 50000 - 30000 - 10000 =
        // 10000, the way 60000 - 10000 * 2 = 40000, and the speed 4.
        left = end - boosts[n - 1].first;
        for (int j = 0; j < n; ++j) {
            left -= boosts[j].second;
            if (j == 0) {
                way = static_cast<float>(end - boosts[0].first) * velocityLocked(0);
            } else {
                // The recursion asks only for counts below n, so it ends, and the cache keeps
                // those speeds from being worked out again.
                way = way - static_cast<float>(boosts[j].first - boosts[j - 1].first) * velocityLocked(j);
            }
        }
    }
    // No time left after the speed-up: the rest of the way is walked at once.
    velocity = left > 0 ? way / static_cast<float>(left) : FLT_MAX;
    // FLT_MAX doubles as the mark for an immediate arrival, which getPositionPercent tests for;
    // infinity or NaN must not reach the cache in its place.
    if (!std::isfinite(velocity)) velocity = FLT_MAX;
    velocityCache_.emplace(n, velocity);
    return velocity;
}

float MarchQueue::getSpeedRate() const {
    Lock lock(mutex_);
    return velocityLocked(static_cast<int>(boostInfo_.getContent().size()));
}

// Milliseconds the march waits before it moves. getPositionPercent takes them off the total time
// and adds them to the start time.
int64_t MarchQueue::getAnimationDuration() const {
    int type = 0;
    int recall = 0;
    {
        Lock lock(mutex_);
        type = marchType_;
        recall = recall_;
    }
    // A recalled march has no animation, whatever its type.
    if (recall > 0) return 0;
    // Only a return from a battle waits; the setting is read for those alone
    // (every drawn march asks each frame), outside the record's lock.
    int position = 0;
    switch (type) {
        case PersonalAttackReturn:
        case RallyAttackReturn:
        case KingdomPersonalAttackReturn:
        case KingdomRallyAttackReturn: position = 1; break;
        case MonsterAttackReturn: position = 2; break;
        default: return 0;
    }
    double seconds = 0;
    if (!readSetting("base_battle", position, seconds)) return 0;
    // The setting is in seconds and may have a fraction: 2.5 becomes 2500 ms.
    return static_cast<int64_t>(seconds * 1000);
}

// Gives the stretches of the way with the speed-ups worked in, from one of two remembered results.
// The returned reference points into a slot that a later call may overwrite, so the lock must stay
// held until the caller is done with it.
const std::vector<WarZoneDecelerationInfo>& MarchQueue::waySegmentsLocked(const engine::Vec2& from,
                                                                           const engine::Vec2& toAll, double factor,
                                                                           int64_t moveStart, int64_t moving) const {
    for (const Way& way : ways_) {
        // Everything the stretches are worked out from is compared, so a new speed-up or a shifted
        // time misses here and leads to a rebuild. A new input to the calculation has to be added
        // to this test too.
        if (way.made && way.from == from && way.to == toAll && way.factor == factor && way.moveStart == moveStart &&
            way.moving == moving && way.originalEnd == boostInfo_.getEndTime() &&
            way.boosts == boostInfo_.getContent()) {
            return way.segments;
        }
    }
    // The two slots are refilled in turn, so asking alternately for two ways, such as two pairs of
    // end points, does not rebuild either each time.
    Way& made = ways_[nextWay_];
    nextWay_ = (nextWay_ + 1) % 2;
    made = Way{from, toAll, factor, moveStart, moving, boostInfo_.getEndTime(), boostInfo_.getContent(), true, {}};
    std::vector<WarZoneDecelerationInfo> segments =
        getWarZoneDecelerationInfos(from, toAll, factor, moveStart, moving);
    const std::vector<BoostInfo::Entry>& boosts = made.boosts;
    const std::size_t n = boosts.size();
    if (!segments.empty()) {
        if (n > 0) {
            const int64_t originalEnd = made.originalEnd;
            int64_t removed = 0;
            // Speed-ups are applied in order, each to the stretches the one before it left, so a
            // later one cuts a way that has already been re-timed.
            for (std::size_t i = 0; i < n; ++i) {
                const int64_t at = boosts[i].first;
                removed += boosts[i].second;
                std::vector<WarZoneDecelerationInfo> cut;
                for (const WarZoneDecelerationInfo& segment : segments) {
                    // Stretches finished by the time of the speed-up are history and keep their
                    // times.
                    if (static_cast<double>(at) >= static_cast<double>(segment.startTime) + segment.duration) {
                        cut.push_back(segment);
                        continue;
                    }
                    // The stretch under way at the speed-up ends there; the rest of
                    // the way is re-timed to the time left.
                    const double walked = segment.duration > 0 ? static_cast<double>(at - segment.startTime) / segment.duration : 0;
                    const float share = segment.duration > 0
                                            ? static_cast<float>(at - segment.startTime) / static_cast<float>(segment.duration)
                                            : 0.0f;
                    const engine::Vec2 reached(segment.fromPoint.x + (segment.toPoint.x - segment.fromPoint.x) * share,
                                               segment.fromPoint.y + (segment.toPoint.y - segment.fromPoint.y) * share);
                    WarZoneDecelerationInfo done = segment;
                    done.duration = static_cast<double>(at - segment.startTime);
                    done.distance = segment.distance * walked;
                    done.toPoint = reached;
                    cut.push_back(done);
                    // removed already includes this speed-up. With an end of 100000, a speed-up at
                    // 40000 removing 30000 leaves 30000 ms, and one at 50000 removing 10000 more
                    // leaves 10000 ms, the same times velocityLocked divides by.
                    const int64_t rest = originalEnd - at - removed;
                    const std::vector<WarZoneDecelerationInfo> retimed =
                        getWarZoneDecelerationInfos(reached, toAll, factor, at, rest);
                    // The rest of the way may no longer cross the zone's edge. It then becomes one
                    // even stretch over the time left.
                    if (!retimed.empty()) {
                        cut.insert(cut.end(), retimed.begin(), retimed.end());
                    } else {
                        cut.push_back({at, static_cast<double>(rest), worldDistance(reached, toAll), reached, toAll});
                    }
                    // The old stretches after the cut are dropped, because the re-timed ones
                    // already reach the end.
                    break;
                }
                segments = std::move(cut);
            }
        }
    }
    made.segments = std::move(segments);
    return made.segments;
}

float MarchQueue::getPositionPercent(const WorldPoint& from, const WorldPoint& to) const {
    // Everything read from other owners comes before the record's lock.
    const int64_t now = GameUser::correctedNow();
    const int64_t animation = getAnimationDuration();
    double factor = 0;
    const bool slowed = readSetting("march_distance", 4, factor) && factor > 0;
    WorldCrossServerController* layout = WorldCrossServerController::getInstance();
    const engine::Vec2 fromAll = layout->getAllServerTile(from);
    const engine::Vec2 toAll = layout->getAllServerTile(to);
    const double straight = worldDistance(fromAll, toAll);

    Lock lock(mutex_);
    const int64_t originalTotal = IQueue::getOriginalTotalTime();
    const double moving = static_cast<double>(originalTotal - animation);
    if (moving < kShortestMove) return 0.0f;
    if (now >= IQueue::getActualEndTime()) return 1.0f;
    const int64_t moveStart = startTime_ + animation;
    const std::vector<BoostInfo::Entry>& boosts = boostInfo_.getContent();
    const std::size_t n = boosts.size();
    // A static empty list lets both branches below yield a reference, so the remembered stretches
    // are not copied.
    static const std::vector<WarZoneDecelerationInfo> kStraight;
    // A march that goes nowhere has no stretches to share its way over.
    const std::vector<WarZoneDecelerationInfo>& segments =
        slowed && straight > 0
            ? waySegmentsLocked(fromAll, toAll, factor, moveStart, originalTotal - animation)
            : kStraight;

    if (segments.empty()) {
        // Each leg between speed-ups is walked at the speed in force before its closing speed-up.
        // For a march from 0 to 100000 without animation and one speed-up at 40000 removing 30000,
        // now = 55000 gives 40000 * 1 + 15000 * 2 = 70000, or 0.7 of the way.
        double way = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const int64_t since = i == 0 ? moveStart : boosts[i - 1].first;
            way += static_cast<double>(static_cast<float>(boosts[i].first - since) * velocityLocked(static_cast<int>(i)));
        }
        const float last = velocityLocked(static_cast<int>(n));
        // Past a speed-up that left no time the march has arrived.
        if (last == FLT_MAX && n > 0 && now >= boosts[n - 1].first) return 1.0f;
        way += static_cast<double>(static_cast<float>(now - (n == 0 ? moveStart : boosts[n - 1].first)) * last);
        const float percent = static_cast<float>(way / moving);
        return std::isfinite(percent) ? clampToEnd(percent) : 1.0f;
    }
    // The stretches hold lengths in tiles, so the sum is divided by the straight distance and not
    // by a time.
    const float percent = static_cast<float>(integrate(segments, now) / straight);
    return std::isfinite(percent) ? clampToEnd(percent) : 1.0f;
}
