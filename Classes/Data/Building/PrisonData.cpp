/*
 * Turns one prison record of the server into typed fields and derives from them which actions are
 * open and which countdown to show. fromValueMap scales the server's seconds to milliseconds, and
 * the time tests compare those with GameUser::correctedNow(). The two isShow tests choose one
 * countdown for a held hero, and getDiffTime and getTotalTime both follow that choice, so the time
 * left and the full length belong to the same timer. Nothing is cached: the answers change as the
 * clock moves, without a new record.
 */
#include "Data/Building/PrisonData.h"

#include <algorithm>
#include <limits>

#include "Constants/ValueMapUtils.h"
#include "Data/GameUser.h"
#include "base/SaturatingMath.h"

namespace {
// A status other than these two has no timer: getDiffTime and getTotalTime return 0 for it.
constexpr PrisonStatus kHeld = 0;
constexpr PrisonStatus kQueued = 2;

// Times arrive in seconds and are kept in milliseconds, so 1700 becomes 1700000. An absent key
// gives 0, and the saturating product stops at the 64-bit limit where a plain one would overflow.
int64_t secondsAsMs(const engine::ValueMap& record, const char* key) {
    return engine::saturatingMul(try_get_longlong_value(record, key, 0), 1000);
}

// The division drops the fraction toward zero: 1999 ms gives 1 and -1500 ms gives -1. The result
// is negative once the later time has passed.
int wholeSeconds(int64_t later, int64_t earlier) {
    const int64_t seconds = engine::saturatingSub(later, earlier) / 1000;
    // Clamped before the cast, because a 64-bit count of seconds can lie outside the range of int.
    return static_cast<int>(
        std::clamp<int64_t>(seconds, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
}  // namespace

PrisonData::~PrisonData() = default;

int PrisonData::getId() const { return id_; }
void PrisonData::setId(int id) { id_ = id; }
std::string PrisonData::getCaptureUid() const { return captureUid_; }
void PrisonData::setCaptureUid(std::string uid) { captureUid_ = std::move(uid); }
int PrisonData::getCaptureServerId() const { return captureServerId_; }
void PrisonData::setCaptureServerId(int serverId) { captureServerId_ = serverId; }
std::string PrisonData::getHeroName() const { return heroName_; }
void PrisonData::setHeroName(std::string name) { heroName_ = std::move(name); }
std::string PrisonData::getNickname() const { return nickname_; }
void PrisonData::setNickname(std::string nickname) { nickname_ = std::move(nickname); }
std::string PrisonData::getAllianceShortName() const { return allianceShortName_; }
void PrisonData::setAllianceShortName(std::string shortName) { allianceShortName_ = std::move(shortName); }
int PrisonData::getHead() const { return head_; }
void PrisonData::setHead(int head) { head_ = head; }
int PrisonData::getLevel() const { return level_; }
void PrisonData::setLevel(int level) { level_ = level; }
double PrisonData::getBounty() const { return bounty_; }
void PrisonData::setBounty(double bounty) { bounty_ = bounty; }
int64_t PrisonData::getCaptureTime() const { return captureTime_; }
void PrisonData::setCaptureTime(int64_t time) { captureTime_ = time; }
int64_t PrisonData::getExecuteTime() const { return executeTime_; }
void PrisonData::setExecuteTime(int64_t time) { executeTime_ = time; }
int64_t PrisonData::getReleaseTime() const { return releaseTime_; }
void PrisonData::setReleaseTime(int64_t time) { releaseTime_ = time; }
int PrisonData::getQueueId() const { return queueId_; }
void PrisonData::setQueueId(int queueId) { queueId_ = queueId; }
int64_t PrisonData::getQueueStartTime() const { return queueStartTime_; }
void PrisonData::setQueueStartTime(int64_t time) { queueStartTime_ = time; }
int64_t PrisonData::getQueueEndTime() const { return queueEndTime_; }
void PrisonData::setQueueEndTime(int64_t time) { queueEndTime_ = time; }
PrisonStatus PrisonData::getStatus() const { return status_; }
void PrisonData::setStatus(PrisonStatus status) { status_ = status; }
int PrisonData::getX() const { return x_; }
void PrisonData::setX(int x) { x_ = x; }
int PrisonData::getY() const { return y_; }
void PrisonData::setY(int y) { y_ = y; }
int PrisonData::getWorldServerId() const { return worldServerId_; }
void PrisonData::setWorldServerId(int serverId) { worldServerId_ = serverId; }
bool PrisonData::getExecute() const { return execute_; }
void PrisonData::setExecute(bool execute) { execute_ = execute; }

// Goes through the setters, which are virtual, so an override sees each value. Fields without a
// key fall back to their defaults, so nothing of an earlier record remains when an object is
// filled again.
void PrisonData::fromValueMap(const engine::ValueMap& record) {
    setId(try_get_int_value(record, "id", 0));
    setCaptureUid(try_get_string_value(record, "capture_uid", ""));
    setCaptureServerId(try_get_int_value(record, "capture_server_id", 0));
    setHeroName(try_get_string_value(record, "hero_name", ""));
    setNickname(try_get_string_value(record, "nickname", ""));
    setAllianceShortName(try_get_string_value(record, "alliance_short_name", ""));
    setHead(try_get_int_value(record, "head", 0));
    setLevel(try_get_level_value(record, "level", 0));
    setBounty(try_get_double_value(record, "bounty", 0));
    setCaptureTime(secondsAsMs(record, "capture_time"));
    setExecuteTime(secondsAsMs(record, "execute_time"));
    setReleaseTime(secondsAsMs(record, "release_time"));
    setQueueStartTime(secondsAsMs(record, "queue_starttime"));
    setQueueEndTime(secondsAsMs(record, "queue_endtime"));
    setQueueId(try_get_int_value(record, "queueid", 0));
    setStatus(try_get_int_value(record, "status", 0));
    setX(try_get_int_value(record, "x", 0));
    setY(try_get_int_value(record, "y", 0));
    // The default is the capture server id just read, so this line must stay after
    // setCaptureServerId; before it, the id of the previous record would be used.
    setWorldServerId(try_get_int_value(record, "world_server_id", captureServerId_));
    setExecute(try_get_bool_value(record, "execute", false));
}

// Not the inverse of fromValueMap: that one reads "nickname" and multiplies times by 1000, so
// feeding this map back would lose the nickname and scale the times twice.
engine::ValueMap PrisonData::toValueMap() const {
    return {{"id", id_},
            {"capture_uid", captureUid_},
            {"capture_server_id", captureServerId_},
            {"hero_name", heroName_},
            {"nick_name", nickname_},
            {"alliance_short_name", allianceShortName_},
            {"head", head_},
            {"level", level_},
            {"bounty", bounty_},
            {"capture_time", static_cast<long long>(captureTime_)},
            {"execute_time", static_cast<long long>(executeTime_)},
            {"release_time", static_cast<long long>(releaseTime_)},
            {"queue_starttime", static_cast<long long>(queueStartTime_)},
            {"queue_endtime", static_cast<long long>(queueEndTime_)},
            {"queueid", queueId_},
            {"status", status_},
            {"x", x_},
            {"y", y_},
            {"world_server_id", worldServerId_},
            {"execute", execute_}};
}

// The execute time itself already counts as reached. For a held hero with the execute flag set,
// exactly one of this and isShowExecuteTime holds at a given moment.
bool PrisonData::canExecute() const {
    return status_ == kHeld && execute_ && GameUser::correctedNow() >= executeTime_;
}

bool PrisonData::isShowExecuteTime() const {
    return status_ == kHeld && execute_ && GameUser::correctedNow() < executeTime_;
}

// Depends neither on the execute flag nor on the execute time: release is open from the capture on
// and closes at the release time itself.
bool PrisonData::canRelease() const { return status_ == kHeld && GameUser::correctedNow() < releaseTime_; }

// The release countdown waits until the execute countdown is over, or shows at once when the
// execute flag is off. One reading of the clock serves both comparisons.
bool PrisonData::isShowReleaseTime() const {
    const int64_t now = GameUser::correctedNow();
    return status_ == kHeld && now < releaseTime_ && (now >= executeTime_ || !execute_);
}

// The argument picks the branch, but the isShow tests also look at the stored status, so asking
// for held on a record that is not held gives 0. With execution at 100000 ms and release at 160000
// ms, a held hero with the execute flag has 60 seconds left at 40000 and 50 at 110000, when the
// release timer has taken over.
int PrisonData::getDiffTime(PrisonStatus status) const {
    const int64_t now = GameUser::correctedNow();
    if (status == kHeld) {
        if (isShowExecuteTime()) return wholeSeconds(executeTime_, now);
        if (isShowReleaseTime()) return wholeSeconds(releaseTime_, now);
        return 0;
    }
    // The stored status is not looked at here, and the result turns negative after the end: an end
    // of 5000 ms read at 8000 gives -3.
    if (status == kQueued) return wholeSeconds(queueEndTime_, now);
    return 0;
}

// Tests in the same order as getDiffTime so that both describe one countdown. Both held timers are
// measured from the capture: captured at 10000 ms, with execution at 100000 and release at 160000,
// the lengths are 90 and 150 seconds.
int PrisonData::getTotalTime(PrisonStatus status) const {
    if (status == kHeld) {
        if (isShowExecuteTime()) return wholeSeconds(executeTime_, captureTime_);
        if (isShowReleaseTime()) return wholeSeconds(releaseTime_, captureTime_);
        return 0;
    }
    if (status == kQueued) return wholeSeconds(queueEndTime_, queueStartTime_);
    return 0;
}
