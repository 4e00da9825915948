/*
 * Keeps the values of one map march behind the record's own lock, fills them from a server record
 * and sorts marches into groups by type code. A fill reads the player's world server first, then
 * holds the lock from the first field to the last, so a reader on another thread waits for the
 * fill to end. Getters hand out copies, and the type tests go through the locking getter and take
 * no lock themselves. Speed factors are cached from the speed-ups, so a change of speed-ups has to
 * empty that cache. Two static helpers join and split the map's march key, and another picks the
 * march type for a target tile.
 */
#include "Data/World/MarchQueue.h"

#include <climits>
#include <cmath>
#include <initializer_list>

#include "Constants/CommonUtils.h"
#include "Constants/ReadNotes.h"
#include "Constants/ValueMapUtils.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/GameUser.h"
#include "Data/World/TileData.h"
#include "base/Log.h"
#include "base/SaturatingMath.h"
#include "Plugin/RapidJSONUtil.h"

namespace {

// Gives 0 while there is no user, and readServerId then hands that 0 on for a record without a
// server.
int playerWorldServerId() {
    GameUser* user = GameUser::getInstance();
    return user ? user->getWorldServerId() : 0;
}

// A march without a server of its own is in the player's kingdom.
int readServerId(const engine::ValueMap& record, const char* key, int worldServerId) {
    // A missing key and a stored 0 look the same here, and both fall back: with world server 12,
    // an absent key gives 12, while a stored 7 stays 7.
    int serverId = try_get_int_value(record, key, 0);
    return serverId != 0 ? serverId : worldServerId;
}

// The server id travels as the third coordinate, so equal x and y in two kingdoms still make
// different points. A float holds whole numbers exactly up to 16777216.
WorldPoint tileOf(int x, int y, int serverId) {
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(serverId)};
}

// The leading decimal number of a text, with an optional sign; 0 when it
// starts with anything else; held in the int range.
int leadingInt(const std::string& text) {
    std::size_t at = 0;
    bool negative = false;
    // The sign is consumed here, so "-" alone leaves no digits and gives 0, and "-12ab" gives -12.
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) negative = text[at++] == '-';
    int64_t value = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        value = value * 10 + (text[at] - '0');
        // Held one above INT_MAX so that INT_MIN can still be reached: "-2147483649" stops at
        // 2147483648 and negates to -2147483648. The cap is applied after each digit, so the next
        // multiplication by 10 stays far inside int64_t however long the text is.
        if (value > static_cast<int64_t>(INT_MAX) + 1) value = static_cast<int64_t>(INT_MAX) + 1;
    }
    if (negative) value = -value;
    // Only a positive number can still be one too large here: "2147483648" becomes 2147483647.
    if (value > INT_MAX) value = INT_MAX;
    return static_cast<int>(value);
}

}  // namespace

// The 10s are starting bucket counts for the hash maps, not entries; both maps start empty.
MarchQueue::MarchQueue() : attackScience_(10), velocityCache_(10) {}

MarchQueue::~MarchQueue() = default;

// The base is built empty and filled by copyValues, since the other record may only be read once
// its lock is held. The new object needs no lock of its own yet, as no other thread can know it.
MarchQueue::MarchQueue(const MarchQueue& other) : IQueue() {
    Lock lock(other.mutex_);
    copyValues(other);
}

MarchQueue& MarchQueue::operator=(const MarchQueue& other) {
    // Assigning a record to itself would change nothing, so the two full copies are skipped.
    if (this == &other) return *this;
    // A copy first: never two record locks at once.
    const MarchQueue values(other);
    // The other record's lock was released when the copy above was finished. With both held, a = b
    // on one thread and b = a on another could wait for each other forever.
    Lock lock(mutex_);
    copyValues(values);
    return *this;
}

// The caller holds the lock that guards the shared side of the copy. A new record field needs its
// line here, or copies silently lose it. The lock, the sprite ids and the path stretches are left
// out on purpose of the list: the latter two are worked out again from the values they depend on.
void MarchQueue::copyValues(const MarchQueue& other) {
    // Assigns only the base part, which carries the id, user id, status, times and speed-ups that
    // the lines below do not name.
    static_cast<IQueue&>(*this) = static_cast<const IQueue&>(other);
    identity_ = other.identity_;
    startX_ = other.startX_;
    startY_ = other.startY_;
    startServerId_ = other.startServerId_;
    startVec3_ = other.startVec3_;
    endX_ = other.endX_;
    endY_ = other.endY_;
    endServerId_ = other.endServerId_;
    endVec3_ = other.endVec3_;
    marchType_ = other.marchType_;
    marchContent_ = other.marchContent_;
    process_ = other.process_;
    userCompleted_ = other.userCompleted_;
    aid_ = other.aid_;
    nickname_ = other.nickname_;
    heroName_ = other.heroName_;
    allianceName_ = other.allianceName_;
    allianceShortName_ = other.allianceShortName_;
    head_ = other.head_;
    level_ = other.level_;
    warId_ = other.warId_;
    recall_ = other.recall_;
    general_ = other.general_;
    approximateSeed_ = other.approximateSeed_;
    positionParam_ = other.positionParam_;
    attackScience_ = other.attackScience_;
    attachment_ = other.attachment_;
    targetUserId_ = other.targetUserId_;
    targetMapType_ = other.targetMapType_;
    // Copied together with the speed-ups it was worked out from, so the factors still fit the
    // copy.
    velocityCache_ = other.velocityCache_;
}

int MarchQueue::getId() const { Lock lock(mutex_); return id_; }
void MarchQueue::setId(int id) { Lock lock(mutex_); id_ = id; }
std::string MarchQueue::getUID() const { Lock lock(mutex_); return uid_; }
void MarchQueue::setUID(std::string uid) { Lock lock(mutex_); uid_ = std::move(uid); }
int MarchQueue::getStatus() const { Lock lock(mutex_); return status_; }
void MarchQueue::setStatus(int status) { Lock lock(mutex_); status_ = status; }
int64_t MarchQueue::getStartTime() const { Lock lock(mutex_); return startTime_; }
void MarchQueue::setStartTime(int64_t startTime) { Lock lock(mutex_); startTime_ = startTime; }
int64_t MarchQueue::getEndTime() const { Lock lock(mutex_); return endTime_; }
void MarchQueue::setEndTime(int64_t endTime) { Lock lock(mutex_); endTime_ = endTime; }
BoostInfo MarchQueue::getBoostInfo() const { Lock lock(mutex_); return boostInfo_; }
void MarchQueue::setBoostInfo(BoostInfo boostInfo) {
    Lock lock(mutex_);
    boostInfo_ = std::move(boostInfo);
    // The cached factors were worked out from the old speed-ups; kept, they would be served for
    // the new ones.
    velocityCache_.clear();
}
// The base name must be spelled out in these wrappers: an unqualified call would find this same
// method and recurse without end.
int64_t MarchQueue::getActualTotalTime() const { Lock lock(mutex_); return IQueue::getActualTotalTime(); }
int64_t MarchQueue::getOriginalTotalTime() const { Lock lock(mutex_); return IQueue::getOriginalTotalTime(); }
int64_t MarchQueue::getActualEndTime() const { Lock lock(mutex_); return IQueue::getActualEndTime(); }
int64_t MarchQueue::getOriginalEndTime() const { Lock lock(mutex_); return IQueue::getOriginalEndTime(); }
int64_t MarchQueue::getReducedTime() const { Lock lock(mutex_); return IQueue::getReducedTime(); }
float MarchQueue::getCompletePercent() const {
    // The clock is read before the record's lock: no other lock under it.
    const int64_t now = GameUser::correctedNow();
    Lock lock(mutex_);
    const int64_t total = IQueue::getOriginalTotalTime();
    // A march without a positive length reports 0 instead of dividing by zero.
    if (total <= 0) return 0.0f;
    // Time saved by speed-ups counts as time passed: 15000 elapsed plus 15000 saved out of 60000
    // gives 50. The saturating steps keep extreme times from overflowing. The result is not
    // clamped, so it is negative before the start and can pass 100 after the end.
    const int64_t elapsed = engine::saturatingAdd(engine::saturatingSub(now, startTime_), IQueue::getReducedTime());
    return static_cast<float>(elapsed) / static_cast<float>(total) * 100.0f;
}

int MarchQueue::getIdentity() const { Lock lock(mutex_); return identity_; }
void MarchQueue::setIdentity(int identity) { Lock lock(mutex_); identity_ = identity; }
int MarchQueue::getStartX() const { Lock lock(mutex_); return startX_; }
// Changes this field alone; startVec3_ keeps its old x, so moving the start tile through setters
// takes setStartVec3 as well. The same holds for the y, the server id and the end tile.
void MarchQueue::setStartX(int startX) { Lock lock(mutex_); startX_ = startX; }
int MarchQueue::getStartY() const { Lock lock(mutex_); return startY_; }
void MarchQueue::setStartY(int startY) { Lock lock(mutex_); startY_ = startY; }
int MarchQueue::getStartServerId() const { Lock lock(mutex_); return startServerId_; }
void MarchQueue::setStartServerId(int startServerId) { Lock lock(mutex_); startServerId_ = startServerId; }
WorldPoint MarchQueue::getStartVec3() const { Lock lock(mutex_); return startVec3_; }
void MarchQueue::setStartVec3(const WorldPoint& startVec3) { Lock lock(mutex_); startVec3_ = startVec3; }
int MarchQueue::getEndX() const { Lock lock(mutex_); return endX_; }
void MarchQueue::setEndX(int endX) { Lock lock(mutex_); endX_ = endX; }
int MarchQueue::getEndY() const { Lock lock(mutex_); return endY_; }
void MarchQueue::setEndY(int endY) { Lock lock(mutex_); endY_ = endY; }
int MarchQueue::getEndServerId() const { Lock lock(mutex_); return endServerId_; }
void MarchQueue::setEndServerId(int endServerId) { Lock lock(mutex_); endServerId_ = endServerId; }
WorldPoint MarchQueue::getEndVec3() const { Lock lock(mutex_); return endVec3_; }
void MarchQueue::setEndVec3(const WorldPoint& endVec3) { Lock lock(mutex_); endVec3_ = endVec3; }
int MarchQueue::getMarchType() const { Lock lock(mutex_); return marchType_; }
void MarchQueue::setMarchType(int marchType) { Lock lock(mutex_); marchType_ = marchType; }
engine::ValueMap MarchQueue::getMarchContent() const { Lock lock(mutex_); return marchContent_; }
void MarchQueue::setMarchContent(const engine::ValueMap& marchContent) {
    Lock lock(mutex_);
    marchContent_ = marchContent;
}
int MarchQueue::getProcess() const { Lock lock(mutex_); return process_; }
void MarchQueue::setProcess(int process) { Lock lock(mutex_); process_ = process; }
bool MarchQueue::getUserCompleted() const { Lock lock(mutex_); return userCompleted_; }
void MarchQueue::setUserCompleted(bool userCompleted) { Lock lock(mutex_); userCompleted_ = userCompleted; }
std::string MarchQueue::getAID() const { Lock lock(mutex_); return aid_; }
void MarchQueue::setAID(std::string aid) { Lock lock(mutex_); aid_ = std::move(aid); }
std::string MarchQueue::getNickname() const { Lock lock(mutex_); return nickname_; }
void MarchQueue::setNickname(std::string nickname) { Lock lock(mutex_); nickname_ = std::move(nickname); }
std::string MarchQueue::getHeroName() const { Lock lock(mutex_); return heroName_; }
void MarchQueue::setHeroName(std::string heroName) { Lock lock(mutex_); heroName_ = std::move(heroName); }
std::string MarchQueue::getAllianceName() const { Lock lock(mutex_); return allianceName_; }
void MarchQueue::setAllianceName(std::string allianceName) {
    Lock lock(mutex_);
    allianceName_ = std::move(allianceName);
}
std::string MarchQueue::getAllianceShortName() const { Lock lock(mutex_); return allianceShortName_; }
void MarchQueue::setAllianceShortName(std::string allianceShortName) {
    Lock lock(mutex_);
    allianceShortName_ = std::move(allianceShortName);
}
int MarchQueue::getHead() const { Lock lock(mutex_); return head_; }
void MarchQueue::setHead(int head) { Lock lock(mutex_); head_ = head; }
int MarchQueue::getLevel() const { Lock lock(mutex_); return level_; }
void MarchQueue::setLevel(int level) { Lock lock(mutex_); level_ = level; }
int MarchQueue::getWarId() const { Lock lock(mutex_); return warId_; }
void MarchQueue::setWarId(int warId) { Lock lock(mutex_); warId_ = warId; }
int MarchQueue::getRecall() const { Lock lock(mutex_); return recall_; }
void MarchQueue::setRecall(int recall) { Lock lock(mutex_); recall_ = recall; }
int MarchQueue::getGeneral() const { Lock lock(mutex_); return general_; }
void MarchQueue::setGeneral(int general) { Lock lock(mutex_); general_ = general; }
float MarchQueue::getApproximateSeed() const { Lock lock(mutex_); return approximateSeed_; }
void MarchQueue::setApproximateSeed(float approximateSeed) { Lock lock(mutex_); approximateSeed_ = approximateSeed; }
double MarchQueue::getPositionParam() const { Lock lock(mutex_); return positionParam_; }
void MarchQueue::setPositionParam(double positionParam) { Lock lock(mutex_); positionParam_ = positionParam; }
MarchQueue::AttackScience MarchQueue::getAttackScience() const { Lock lock(mutex_); return attackScience_; }
void MarchQueue::setAttackScience(const AttackScience& attackScience) {
    Lock lock(mutex_);
    attackScience_ = attackScience;
}
engine::ValueMap MarchQueue::getAttachment() const { Lock lock(mutex_); return attachment_; }
void MarchQueue::setAttachment(const engine::ValueMap& attachment) { Lock lock(mutex_); attachment_ = attachment; }
std::string MarchQueue::getTargetUserId() const { Lock lock(mutex_); return targetUserId_; }
void MarchQueue::setTargetUserId(std::string targetUserId) {
    Lock lock(mutex_);
    targetUserId_ = std::move(targetUserId);
}
int MarchQueue::getTargetMapType() const { Lock lock(mutex_); return targetMapType_; }
void MarchQueue::setTargetMapType(int targetMapType) { Lock lock(mutex_); targetMapType_ = targetMapType; }
bool MarchQueue::isBusy() const { return getStatus() == 1; }
bool MarchQueue::isIdle() const { return getStatus() == 0; }
// A running march of type 24 qualifies, while one of type 7 does not, because isMarching leaves
// the return types out.
bool MarchQueue::canSpeedup() const { return isBusy() && isMarching(); }

bool MarchQueue::typeIs(std::initializer_list<int> codes) const {
    // The type is fetched once, so the whole list is compared with one value even if the record is
    // read again meanwhile.
    const int type = getMarchType();
    for (int code : codes) {
        if (code == type) return true;
    }
    return false;
}

// The personal attacks and the team attacks together, plus type 1, the march to a camp. Scouting
// types are not in it.
bool MarchQueue::isAttacking() const { return typeIs({1, 2, 4, 18, 19, 24, 29, 31, 35, 36}); }
// The personal and team attack returns, plus 8 and 14.
bool MarchQueue::isAttackReturning() const { return typeIs({7, 8, 14, 20, 25, 37, 42}); }
bool MarchQueue::isPersonalAttack() const { return typeIs({2, 4, 24, 29, 31}); }
bool MarchQueue::isPersonalAttackReturning() const { return typeIs({7, 25, 37}); }
bool MarchQueue::isOffensiveMarching() const { return typeIs({2, 4, 6, 18, 19, 27, 28, 29, 31, 35, 36, 43}); }
// The offensive types plus 1, 3 and 24. Reinforcing (11), resource help (22) and members going to
// a rally (15, 32) are not in it, so canSpeedup is false for them too.
bool MarchQueue::isMarching() const { return typeIs({1, 2, 3, 4, 6, 18, 19, 24, 27, 28, 29, 31, 35, 36, 43}); }
bool MarchQueue::isScouting() const { return typeIs({6, 27, 28, 43}); }
bool MarchQueue::isScoutReturning() const { return typeIs({9}); }
// The attack returns plus 9, 10, 12, 23, 26 and 41; a new return type has to be added here as well
// as to its own test.
bool MarchQueue::isReturning() const { return typeIs({7, 8, 9, 10, 12, 14, 20, 23, 25, 26, 37, 41, 42}); }
bool MarchQueue::isCamping() const { return typeIs({13}); }
bool MarchQueue::isGotoCamping() const { return typeIs({1}); }
bool MarchQueue::isCampingReturning() const { return typeIs({8}); }
bool MarchQueue::isGathering() const { return typeIs({3}); }
bool MarchQueue::isCollecting() const { return typeIs({5}); }
bool MarchQueue::isGatherReturning() const { return typeIs({10}); }
bool MarchQueue::isHelping() const { return typeIs({11, 39}); }
bool MarchQueue::isHelped() const { return typeIs({21, 40}); }
bool MarchQueue::isHelpReturning() const { return typeIs({12, 41}); }
// Leader and member types do not overlap, and together they cover exactly the rally and team
// attack types.
bool MarchQueue::isLeader() const { return typeIs({16, 18, 33, 35}); }
bool MarchQueue::isMember() const { return typeIs({15, 17, 19, 32, 34, 36}); }
// The union of the three tests below for the waiting leader, the waiting member and the member
// still going.
bool MarchQueue::isTeamRally() const { return typeIs({15, 16, 17, 32, 33, 34}); }
bool MarchQueue::isTeamAttack() const { return typeIs({18, 19, 35, 36}); }
bool MarchQueue::isTeamAttackReturning() const { return typeIs({20, 42}); }
bool MarchQueue::isTeamRalliedByLeader() const { return typeIs({16, 33}); }
bool MarchQueue::isTeamRalliedByMember() const { return typeIs({17, 34}); }
bool MarchQueue::isTeamRallyByMember() const { return typeIs({15, 32}); }
// Both sides of a reinforcement: the helping types 11 and 39 and the helped types 21 and 40.
bool MarchQueue::isTeamDefense() const { return typeIs({11, 21, 39, 40}); }
bool MarchQueue::isResourceHelping() const { return typeIs({22}); }
bool MarchQueue::isResourceHelpReturning() const { return typeIs({23}); }
bool MarchQueue::isMonsterAttacking() const { return typeIs({24}); }
bool MarchQueue::isMonsterAttackReturning() const { return typeIs({25}); }
bool MarchQueue::isHeroReleaseReturning() const { return typeIs({26}); }
bool MarchQueue::isKingdomCityOccupying() const { return typeIs({38}); }

std::string MarchQueue::getMarchQueueGlobalId(const std::string& uid, int queueId) {
    return uid + "_" + std::to_string(queueId);
}

int MarchQueue::getIdFromGlobalId(const std::string& globalId) {
    const std::vector<std::string> parts = getStringVectorFromString(globalId, "_");
    // "1001_3" gives 3. Only the second piece is looked at, so the way back from a key relies on a
    // user id without "_". The size test keeps a text with no second piece from reading past the
    // vector.
    return parts.size() >= 2 ? leadingInt(parts[1]) : 0;
}

std::string MarchQueue::getGlobalId() const {
    // Both parts are read under one lock, so the key cannot pair the user id of one fill with the
    // queue id of the next.
    Lock lock(mutex_);
    return getMarchQueueGlobalId(uid_, id_);
}

int MarchQueue::getMarchType(const TileData& tile) {
    if (tile.getType() == TileData::Blocked) engine::Log::assertion(__FILE__, "getMarchType", 46);
    AllianceDataManager* alliances = AllianceDataManager::getInstance();
    const std::shared_ptr<AllianceMemberInfo> member = alliances ? alliances->getMemberInfo() : nullptr;
    // Without a manager or member info the player's alliance is empty, and no tile then counts as
    // allied.
    const std::string own = member ? member->getAllianceId() : std::string();
    const std::string occupying = tile.getOccupiedAlliance();
    // Both ids must be non-empty: otherwise a player without an alliance would match an unoccupied
    // tile, and the march would become a reinforcement.
    const bool sameAlliance = !occupying.empty() && !own.empty() && occupying == own;
    // Tested before the general alliance case because the kingdom city has codes of its own: 39
    // instead of 11 for an ally, 31 for anyone else.
    if (tile.isKingdomCity()) return sameAlliance ? KingdomReinforce : AttackKingdomCity;
    // Comes before the switch, so a city held by the player's alliance gives 11 and not the attack
    // code 4.
    if (sameAlliance) return Reinforce;
    switch (tile.getType()) {
        case TileData::None: return None;
        case TileData::City: return AttackCity;
        case TileData::Camp: return AttackCamp;
        case TileData::Monster: return MonsterAttack;
        default: break;
    }
    if (tile.isResource() || tile.isMonsterResource()) {
        // The occupant decides: a free resource tile gives 3, an occupied one 29. Tiles of the
        // player's alliance have already left above.
        return tile.getOccupied().empty() ? GotoGather : AttackOccupiedResource;
    }
    return GotoCamp;
}

void MarchQueue::fromValueMap(const engine::ValueMap& record) {
    // Read before the record's lock: the record calls into no other lock under its own.
    const int worldServerId = playerWorldServerId();
    Lock lock(mutex_);
    id_ = try_get_int_value(record, "id", 0);
    uid_ = try_get_string_value(record, "uid", "");
    identity_ = try_get_int_value(record, "identity", 0);
    startX_ = try_get_int_value(record, "startX", 0);
    startY_ = try_get_int_value(record, "startY", 0);
    startServerId_ = readServerId(record, "from_server", worldServerId);
    // Built from the three fields just read, so it has to follow them; the end tile below works
    // the same way.
    startVec3_ = tileOf(startX_, startY_, startServerId_);
    endX_ = try_get_int_value(record, "endX", 0);
    endY_ = try_get_int_value(record, "endY", 0);
    endServerId_ = readServerId(record, "to_server", worldServerId);
    endVec3_ = tileOf(endX_, endY_, endServerId_);
    marchType_ = try_get_int_value(record, "march_type", 0);
    // A record without a troop map leaves the earlier troops in place, unlike the scalar keys
    // around it, which fall back to their defaults.
    if (isValueMap(record, "march_content")) marchContent_ = record.at("march_content").asValueMap();
    process_ = try_get_int_value(record, "process", 0);
    status_ = try_get_int_value(record, "status", 0);
    // The present value is handed in because a time is replaced only by a plain value in the
    // record; an absent time does not become 0.
    startTime_ = readTime(record, "starttime", 1, startTime_);
    endTime_ = readTime(record, "endtime", 1, endTime_);
    aid_ = try_get_string_value(record, "aid", "");
    heroName_ = try_get_string_value(record, "hero_name", "");
    nickname_ = try_get_string_value(record, "nickname", "");
    allianceName_ = try_get_string_value(record, "a_name", "");
    allianceShortName_ = try_get_string_value(record, "alliance_shortname", "");
    head_ = try_get_int_value(record, "head", 0);
    level_ = try_get_level_value(record, "level", 0);
    warId_ = try_get_int_value(record, "warid", 0);
    recall_ = try_get_int_value(record, "recall", 0);
    general_ = try_get_int_value(record, "general", 0);
    approximateSeed_ = static_cast<float>(try_get_double_value(record, "approximate_seed", 0));
    positionParam_ = try_get_double_value(record, "position_param", 0);
    targetUserId_ = try_get_string_value(record, "target_uid", "");
    targetMapType_ = try_get_int_value(record, "target_map_type", 0);
    // What the record held out of range is told once the answer is read.
    for (const char* key : {"startX", "startY", "endX", "endY", "from_server", "to_server"}) {
        // The presence test has to come first, as at() needs an existing key. These checks only
        // leave a note; the fields keep what was read above.
        if (valuemap_contains_key(record, key) && !value_fits_int(record.at(key))) {
            read_notes::note("march coordinates out of range");
        }
    }
    if (!std::isfinite(approximateSeed_) || !std::isfinite(positionParam_)) {
        read_notes::note("march figures not finite");
    }
    // Both keys must be present, since otherwise a new time would be compared with one kept from
    // an earlier record.
    if (valuemap_contains_key(record, "starttime") && valuemap_contains_key(record, "endtime") &&
        startTime_ > endTime_) {
        read_notes::note("times starting after their end");
    }
    if (isValueMap(record, "attack_science")) {
        // Emptied first because emplace does not overwrite: an old level 3 would win over a new
        // level 4 under the same id. An absent map skips this block and keeps the old entries.
        if (!attackScience_.empty()) AttackScience(10).swap(attackScience_);
        for (const auto& entry : record.at("attack_science").asValueMap()) {
            // The ids arrive as text keys, so they pass through a Value to become the int keys of
            // the map.
            attackScience_.emplace(engine::Value(entry.first).asInt(), entry.second.asInt());
        }
    }
    // Stopping here undoes nothing: the fields above hold the new record, while attachment_ and
    // userCompleted_ stay as they were.
    if (!readBoostInfo(record)) return;
    // Comes after the new times and speed-ups are in, so the next factor asked for is worked out
    // from them.
    velocityCache_.clear();
    if (valuemap_contains_key(record, "attachment")) {
        const engine::Value parsed = RapidJSONUtil::getValueFromJsonString(record.at("attachment").asString());
        // Text that does not parse to a map keeps the earlier attachment and also leaves
        // userCompleted_ unchanged.
        if (parsed.getType() != engine::Value::Type::MAP) return;
        attachment_ = parsed.asValueMap();
    }
    // Reached only by a reading that ran to its end; it takes back the mark that the panel has
    // already asked for this march to finish.
    userCompleted_ = false;
}
