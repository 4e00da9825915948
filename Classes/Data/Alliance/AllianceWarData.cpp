/*
 * Turns a server war map into a stored record and tells which side of that war the player is on.
 * The scalars pass through the setters, while the two member lists and the slots are written
 * straight into their fields and survive a map that lacks their key. The side questions compare
 * the ids from the last parse with the player's own user and alliance ids, looked up at each call,
 * so their answers can change without a new parse.
 */
#include "Data/Alliance/AllianceWarData.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/GameUser.h"
#include "base/Log.h"

namespace {

// Read as 64 bits because a millisecond clock leaves the 32-bit range after about 25 days.
int64_t timeOr0(const engine::ValueMap& map, const char* key) {
    return valuemap_contains_key(map, key) ? map.at(key).asInt64() : 0;
}
std::string textOrEmpty(const engine::ValueMap& map, const char* key) {
    return valuemap_contains_key(map, key) ? map.at(key).asString() : std::string();
}

// A member list under the key replaces the stored one; elements that are not
// maps are skipped. Without the key the list stays.
void readMembers(const engine::ValueMap& map, const char* key, std::vector<AllianceWarMemberInfo>& members) {
    if (!valuemap_contains_key(map, key)) return;
    // Emptied before the type check, so a key holding something other than a list leaves no
    // members. Swapping with a temporary also hands back the old storage, which clear() would
    // keep.
    std::vector<AllianceWarMemberInfo>().swap(members);
    const engine::Value& list = map.at(key);
    if (list.getType() != engine::Value::Type::VECTOR) return;
    for (const engine::Value& element : list.asValueVector()) {
        if (element.getType() != engine::Value::Type::MAP) continue;
        const engine::ValueMap& entry = element.asValueMap();
        // The braces fill AllianceWarMemberInfo by position: head, uid, nickname. The last two are
        // both strings, so swapping them in the struct would still compile and mix them up here.
        members.push_back(
            {try_get_int_value(entry, "head", 0), textOrEmpty(entry, "uid"), textOrEmpty(entry, "nickname")});
    }
}

}  // namespace

void AllianceWarData::fromValueMap(const engine::ValueMap& map) {
    // Stands in for both server ids when the map leaves them out, so a war without them counts as
    // lying on the player's own world server; 0 while there is no user.
    const int worldServer = GameUser::getInstance() != nullptr ? GameUser::getInstance()->getWorldServerId() : 0;
    setId(try_get_int_value(map, "id", 0));
    setType(try_get_int_value(map, "type", 0));
    setStartTime(timeOr0(map, "starttime"));
    setEndTime(timeOr0(map, "endtime"));
    setStartX(try_get_int_value(map, "start_x", 0));
    setStartY(try_get_int_value(map, "start_y", 0));
    setStartServerId(try_get_int_value(map, "start_server_id", worldServer));
    setEndX(try_get_int_value(map, "x", 0));
    setEndY(try_get_int_value(map, "y", 0));
    setEndServerId(try_get_int_value(map, "server_id", worldServer));
    setMemberCount(try_get_int_value(map, "member", 0));
    setMemberLimit(try_get_int_value(map, "member_limit", 0));
    setAttackerUserId(textOrEmpty(map, "att_uid"));
    setAttackerAllianceId(textOrEmpty(map, "att_alliance_id"));
    setAttackerAllianceShortName(textOrEmpty(map, "att_alliance_shortname"));
    setAttackerAllianceName(textOrEmpty(map, "att_alliance_name"));
    setAttackerName(textOrEmpty(map, "att_nickname"));
    setAttackerTroopsTotal(try_get_int_value(map, "att_troops_total", 0));
    setAttackerTroopsMax(try_get_int_value(map, "att_troops_max", 0));
    readMembers(map, "att_alliance_members", attackerMembers_);
    setDefenderUserId(textOrEmpty(map, "def_uid"));
    setDefenderAllianceId(textOrEmpty(map, "def_alliance_id"));
    setDefenderAllianceShortName(textOrEmpty(map, "def_alliance_shortname"));
    setDefenderAllianceName(textOrEmpty(map, "def_alliance_name"));
    setDefenderName(textOrEmpty(map, "def_nickname"));
    setDefenderTroopsTotal(try_get_int_value(map, "def_troops_total", 0));
    setDefenderTroopsMax(try_get_int_value(map, "def_troops_max", 0));
    readMembers(map, "def_alliance_members", defenderMembers_);

    // Must stay the last part of the parse: a map without slots returns here, and anything added
    // below would be skipped for it.
    if (!valuemap_contains_key(map, "slots")) return;
    std::vector<Slot>().swap(slots_);
    const engine::Value& list = map.at("slots");
    if (list.getType() != engine::Value::Type::VECTOR) return;
    for (const engine::Value& element : list.asValueVector()) {
        if (element.getType() != engine::Value::Type::MAP) continue;
        const engine::ValueMap& entry = element.asValueMap();
        // A missing status reads as -1 and so gives a locked slot. For example, statuses 3, 0, -1,
        // -2 become states 2, 1, 0 and nothing, leaving three slots for four elements.
        const int status = try_get_int_value(entry, "status", -1);
        if (status > 0) {
            slots_.push_back({2, try_get_string_value(entry, "uid", ""), try_get_string_value(entry, "nickname", "")});
        } else if (status == -1) {
            slots_.push_back({0, "", ""});
        } else if (status == 0) {
            slots_.push_back({1, "", ""});
        }
        // Below -1: no place at all, the later ones move up.
    }
}

// Hands out a copy, so the caller's slot stays valid after a later parse replaces the list. The
// index counts stored slots, which can differ from the position in the server's list when elements
// were skipped.
std::optional<AllianceWarData::Slot> AllianceWarData::getSlot(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= slots_.size()) {
        ENGINE_ASSERT_LOG();
        return std::nullopt;
    }
    return slots_[static_cast<std::size_t>(index)];
}

// Compares alliance ids only, not the user's. Without member info the player's id is empty text,
// which matches only a war whose attacker alliance id is empty too.
bool AllianceWarData::isAttacker() const {
    const std::shared_ptr<AllianceMemberInfo> info = AllianceDataManager::getInstance()->getMemberInfo();
    const std::string own = info != nullptr ? info->getAllianceId() : std::string();
    return attackerAllianceId_ == own;
}

WarTag AllianceWarData::getWarTag() const { return isAttacker() ? WAR_TAG_ATTACK : WAR_TAG_DEFENCE; }

bool AllianceWarData::isAttackLeader() const { return GameUser::getInstance()->getId() == attackerUserId_; }
bool AllianceWarData::isDefenseLeader() const { return GameUser::getInstance()->getId() == defenderUserId_; }

// The leader is ruled out first, even when listed among the members, so isAttackLeader and
// isAttackMember are never both true for the same player.
bool AllianceWarData::isAttackMember() const {
    if (isAttackLeader()) return false;
    const std::string self = GameUser::getInstance()->getId();
    for (const AllianceWarMemberInfo& m : attackerMembers_) {
        if (m.uid == self) return true;
    }
    return false;
}

// The same rule on the defending side: a leader is not also a member, and an empty member list
// gives false.
bool AllianceWarData::isDefenseMember() const {
    if (isDefenseLeader()) return false;
    const std::string self = GameUser::getInstance()->getId();
    for (const AllianceWarMemberInfo& m : defenderMembers_) {
        if (m.uid == self) return true;
    }
    return false;
}
