/*
 * Fills three separate records about alliance members from server maps and answers rank questions
 * on two of them. The list entry looks up the current user first, because its server ids fall back
 * to the user's own. The player's own membership compares its rank with the minimum in
 * AllianceRankConfig, and clear puts its ids and rank back to the state outside any alliance. The
 * contribution record only carries two numbers and a name. The three share no state, and their
 * toValueMap methods return empty maps.
 */
#include "Data/Alliance/AllianceMember.h"

#include "Config/Alliance/AllianceRankConfig.h"
#include "Constants/ValueMapUtils.h"
#include "Data/GameUser.h"

// --- AllianceMember ---------------------------------------------------------

void AllianceMember::fromValueMap(const engine::ValueMap& map) {
    // The user may be null; both fallbacks are then 0, and the reading still goes on.
    GameUser* user = GameUser::getInstance();
    const int32_t ownServer = user != nullptr ? user->getServerId() : 0;
    const int32_t ownWorldServer = user != nullptr ? user->getWorldServerId() : 0;
    setId(try_get_string_value(map, "id", ""));
    setHead(try_get_int_value(map, "head", 0));
    // This is the rank that isAllianceLeader tests; a missing key gives 0, below the lowest rank
    // of 1, so such a member is no leader.
    setPrivilege(try_get_int_value(map, "privilege", 0));
    setNickname(try_get_string_value(map, "nickname", ""));
    setHeadlines(try_get_string_value(map, "headlines", ""));
    setPower(try_get_int_value(map, "power", 0));
    setKills(try_get_longlong_value(map, "kills", 0));
    setOnline(try_get_int_value(map, "online", 0));
    setOfflineTime(try_get_longlong_value(map, "offline_time", 0));
    setX(try_get_int_value(map, "x", 0));
    setY(try_get_int_value(map, "y", 0));
    // Only these two fields have a fallback that is not 0 or empty text: with the user on server
    // 12, an entry lacking "server_id" gets 12, while one that sends 7 keeps 7.
    setServerId(try_get_int_value(map, "server_id", ownServer));
    setWorldServerId(try_get_int_value(map, "world_server_id", ownWorldServer));
    setReinforce(try_get_int_value(map, "reinforce", 0));
    setReinforceMax(try_get_int_value(map, "reinforce_max", 0));
}

engine::ValueMap AllianceMember::toValueMap() const { return engine::ValueMap(); }

// Tests for exactly 5, so a rank above it would not count here, unlike in
// AllianceMemberInfo::isLeader.
bool AllianceMember::isAllianceLeader() const { return getPrivilege() == kLeaderPrivilege; }

std::string AllianceMember::getId() const { return id_; }
void AllianceMember::setId(std::string id) { id_ = std::move(id); }
int32_t AllianceMember::getHead() const { return head_; }
void AllianceMember::setHead(int32_t head) { head_ = head; }
int32_t AllianceMember::getPrivilege() const { return privilege_; }
void AllianceMember::setPrivilege(int32_t privilege) { privilege_ = privilege; }
std::string AllianceMember::getNickname() const { return nickname_; }
void AllianceMember::setNickname(std::string nickname) { nickname_ = std::move(nickname); }
std::string AllianceMember::getHeadlines() const { return headlines_; }
void AllianceMember::setHeadlines(std::string headlines) { headlines_ = std::move(headlines); }
int32_t AllianceMember::getPower() const { return power_; }
void AllianceMember::setPower(int32_t power) { power_ = power; }
int64_t AllianceMember::getKills() const { return kills_; }
void AllianceMember::setKills(int64_t kills) { kills_ = kills; }
int32_t AllianceMember::getOnline() const { return online_; }
void AllianceMember::setOnline(int32_t online) { online_ = online; }
int64_t AllianceMember::getOfflineTime() const { return offlineTime_; }
void AllianceMember::setOfflineTime(int64_t offlineTime) { offlineTime_ = offlineTime; }
int32_t AllianceMember::getX() const { return x_; }
void AllianceMember::setX(int32_t x) { x_ = x; }
int32_t AllianceMember::getY() const { return y_; }
void AllianceMember::setY(int32_t y) { y_ = y; }
int32_t AllianceMember::getServerId() const { return serverId_; }
void AllianceMember::setServerId(int32_t serverId) { serverId_ = serverId; }
int32_t AllianceMember::getWorldServerId() const { return worldServerId_; }
void AllianceMember::setWorldServerId(int32_t worldServerId) { worldServerId_ = worldServerId; }
int32_t AllianceMember::getReinforce() const { return reinforce_; }
void AllianceMember::setReinforce(int32_t reinforce) { reinforce_ = reinforce; }
int32_t AllianceMember::getReinforceMax() const { return reinforceMax_; }
void AllianceMember::setReinforceMax(int32_t reinforceMax) { reinforceMax_ = reinforceMax; }

// --- AllianceMemberInfo -----------------------------------------------------

void AllianceMemberInfo::fromValueMap(const engine::ValueMap& map) {
    setId(try_get_string_value(map, "id", ""));
    setAllianceId(try_get_string_value(map, "alliance_id", ""));
    // The server's key is plain "privilege", the same as in the member list, though the field is
    // named for the alliance.
    setAlliancePrivilege(try_get_int_value(map, "privilege", 0));
    setContribution(try_get_int_value(map, "contribution", 0));
    setJoinedAlliance(try_get_int_value(map, "joined_alliance", 0));
    // Sent as a 32-bit value: a negative one stays negative.
    setAllianceJoinTime(static_cast<int64_t>(try_get_int_value(map, "jointime", 0)));
}

engine::ValueMap AllianceMemberInfo::toValueMap() const { return engine::ValueMap(); }

bool AllianceMemberInfo::hasPrivilege(int32_t functionId) const {
    // A higher number is a higher rank, and the minimum itself is enough: rank 4 passes a minimum
    // of 4 and rank 3 does not. Rank 0, outside any alliance, passes only where the table gives 0
    // or less.
    return getAlliancePrivilege() >= AllianceRankConfig::getMinRank(functionId);
}

// True from rank 5 up; on the ranks 1 to 5 this agrees with the equality test in AllianceMember.
bool AllianceMemberInfo::isLeader() const { return getAlliancePrivilege() > 4; }

void AllianceMemberInfo::clear() {
    setId("");
    setAllianceId("");
    // Rank 0 is what makes isLeader false and hasPrivilege refuse a function with a minimum of 1
    // or more; clearing the ids alone would leave the old rights in force.
    setAlliancePrivilege(0);
    setAllianceJoinTime(0);
}

std::string AllianceMemberInfo::getId() const { return id_; }
void AllianceMemberInfo::setId(std::string id) { id_ = std::move(id); }
std::string AllianceMemberInfo::getAllianceId() const { return allianceId_; }
void AllianceMemberInfo::setAllianceId(std::string allianceId) { allianceId_ = std::move(allianceId); }
int32_t AllianceMemberInfo::getAlliancePrivilege() const { return alliancePrivilege_; }
void AllianceMemberInfo::setAlliancePrivilege(int32_t privilege) { alliancePrivilege_ = privilege; }
int32_t AllianceMemberInfo::getContribution() const { return contribution_; }
void AllianceMemberInfo::setContribution(int32_t contribution) { contribution_ = contribution; }
int32_t AllianceMemberInfo::getJoinedAlliance() const { return joinedAlliance_; }
void AllianceMemberInfo::setJoinedAlliance(int32_t joinedAlliance) { joinedAlliance_ = joinedAlliance; }
int64_t AllianceMemberInfo::getAllianceJoinTime() const { return allianceJoinTime_; }
void AllianceMemberInfo::setAllianceJoinTime(int64_t joinTime) { allianceJoinTime_ = joinTime; }

// --- AllianceMemberContribution ---------------------------------------------

void AllianceMemberContribution::fromValueMap(const engine::ValueMap& map) {
    // Both keys differ from the "contribution" key of AllianceMemberInfo, so the two readings are
    // not interchangeable even though both records have a setContribution.
    setContribution(try_get_int_value(map, "valid_add_contribution", 0));
    setConsumedContribution(try_get_int_value(map, "valid_consume_contribution", 0));
    setNickname(try_get_string_value(map, "nickname", ""));
}

// Reading this empty map back would set both numbers to 0 and blank the name.
engine::ValueMap AllianceMemberContribution::toValueMap() const { return engine::ValueMap(); }

int32_t AllianceMemberContribution::getContribution() const { return contribution_; }
void AllianceMemberContribution::setContribution(int32_t contribution) { contribution_ = contribution; }
int32_t AllianceMemberContribution::getConsumedContribution() const { return consumedContribution_; }
void AllianceMemberContribution::setConsumedContribution(int32_t consumed) { consumedContribution_ = consumed; }
std::string AllianceMemberContribution::getNickname() const { return nickname_; }
void AllianceMemberContribution::setNickname(std::string nickname) { nickname_ = std::move(nickname); }
