/*
 * Reads invited players from server maps and lets one of them be dropped from the pages already
 * held. Each record is filled through its setters; the page class names "list" as its key and
 * relies on the PageScrollData base to keep the pages and to search them on removal.
 */
#include "Data/Alliance/AllianceInvited.h"

#include "Constants/ValueMapUtils.h"

void AllianceInvited::fromValueMap(const engine::ValueMap& map) {
    setId(try_get_int_value(map, "id", 0));
    setHead(try_get_int_value(map, "head", 0));
    setNickname(try_get_string_value(map, "nickname", ""));
    setHeadlines(try_get_string_value(map, "headlines", ""));
    // These two are read as 64-bit values to match their fields; a 32-bit reading would not cover
    // totals above 2147483647.
    setPower(try_get_longlong_value(map, "power", 0));
    setKills(try_get_longlong_value(map, "kills", 0));
}

int32_t AllianceInvited::getId() const { return id_; }
void AllianceInvited::setId(int32_t id) { id_ = id; }
std::string AllianceInvited::getUserId() const { return userId_; }
void AllianceInvited::setUserId(std::string userId) { userId_ = std::move(userId); }
int32_t AllianceInvited::getHead() const { return head_; }
void AllianceInvited::setHead(int32_t head) { head_ = head; }
std::string AllianceInvited::getNickname() const { return nickname_; }
void AllianceInvited::setNickname(std::string nickname) { nickname_ = std::move(nickname); }
std::string AllianceInvited::getHeadlines() const { return headlines_; }
void AllianceInvited::setHeadlines(std::string headlines) { headlines_ = std::move(headlines); }
int64_t AllianceInvited::getPower() const { return power_; }
void AllianceInvited::setPower(int64_t power) { power_ = power; }
int64_t AllianceInvited::getKills() const { return kills_; }
void AllianceInvited::setKills(int64_t kills) { kills_ = kills; }

AllianceInvitedPageData::AllianceInvitedPageData() : PageScrollData("list") {}
AllianceInvitedPageData::~AllianceInvitedPageData() = default;

engine::ValueMap AllianceInvitedPageData::toValueMap() const { return engine::ValueMap(); }

void AllianceInvitedPageData::removeInvitedData(int32_t invitedId) {
    // Matches on the invitation's id, not on the user id, which fromValueMap does not fill. An id
    // that no held record has matches nothing.
    removeFirst([invitedId](const AllianceInvited& invited) { return invited.getId() == invitedId; });
}
