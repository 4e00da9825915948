/*
 * Holds the state of one kingdom's war and answers simple questions about it. fromValueMap copies
 * a push into the fields through the setters and ends with addTitles, which discards the old
 * titles and builds a new map keyed by title id. isPeace and isWar test the status from that push,
 * and isFriend compares the king's alliance with the player's own membership at the time of the
 * call.
 */
#include "Data/World/KingdomWarData.h"

#include <utility>

#include "Constants/RecordId.h"
#include "Constants/ValueMapUtils.h"
#include "Data/Alliance/AllianceDataManager.h"

namespace {
// A minimum the hash map starts with, not a cap: more titles make it grow.
constexpr std::size_t kTitleBuckets = 10;
}  // namespace

// Each field is assigned, so a key missing from the map resets its field to the default.
void KingdomTitle::fromValueMap(const engine::ValueMap& map) {
    uid = try_get_name_value(map, "uid", "");
    nickname = try_get_name_value(map, "nickname", "");
    allianceId = try_get_name_value(map, "alliance_id", "");
    allianceShortname = try_get_string_value(map, "alliance_shortname", "");
    // addTitles reads the same key with the same default for the map key, so a stored title's own
    // id matches the id it is filed under.
    kingdomTitle = try_get_int_value(map, "kingdom_title", 0);
    // The server names the grant time with a leading blank.
    datetime = try_get_longlong_value(map, " datetime", 0);
}

KingdomWarData::KingdomWarData() : titles_(kTitleBuckets) {}

int64_t KingdomWarData::getCountdown() const { return countdown_; }
void KingdomWarData::setCountdown(int64_t countdown) { countdown_ = countdown; }
std::string KingdomWarData::getKingAllianceId() const { return kingAllianceId_; }
// Taken by value and moved into place, so a caller passing a temporary causes no string copy; the
// other string setters work the same way.
void KingdomWarData::setKingAllianceId(std::string kingAllianceId) { kingAllianceId_ = std::move(kingAllianceId); }
std::string KingdomWarData::getKingAllianceShortName() const { return kingAllianceShortName_; }
void KingdomWarData::setKingAllianceShortName(std::string kingAllianceShortName) {
    kingAllianceShortName_ = std::move(kingAllianceShortName);
}
std::string KingdomWarData::getKingAllianceName() const { return kingAllianceName_; }
void KingdomWarData::setKingAllianceName(std::string kingAllianceName) {
    kingAllianceName_ = std::move(kingAllianceName);
}
std::string KingdomWarData::getKingUserId() const { return kingUserId_; }
void KingdomWarData::setKingUserId(std::string kingUserId) { kingUserId_ = std::move(kingUserId); }
std::string KingdomWarData::getKingUserNickname() const { return kingUserNickname_; }
void KingdomWarData::setKingUserNickname(std::string kingUserNickname) {
    kingUserNickname_ = std::move(kingUserNickname);
}
int32_t KingdomWarData::getKingUserHead() const { return kingUserHead_; }
void KingdomWarData::setKingUserHead(int32_t kingUserHead) { kingUserHead_ = kingUserHead; }
std::string KingdomWarData::getKingHeadline() const { return kingHeadline_; }
void KingdomWarData::setKingHeadline(std::string kingHeadline) { kingHeadline_ = std::move(kingHeadline); }
int32_t KingdomWarData::getKingVipStatus() const { return kingVipStatus_; }
void KingdomWarData::setKingVipStatus(int32_t kingVipStatus) { kingVipStatus_ = kingVipStatus; }
int32_t KingdomWarData::getKingVipLevel() const { return kingVipLevel_; }
void KingdomWarData::setKingVipLevel(int32_t kingVipLevel) { kingVipLevel_ = kingVipLevel; }
int32_t KingdomWarData::getKingServerId() const { return kingServerId_; }
void KingdomWarData::setKingServerId(int32_t kingServerId) { kingServerId_ = kingServerId; }
int32_t KingdomWarData::getKingX() const { return kingX_; }
void KingdomWarData::setKingX(int32_t kingX) { kingX_ = kingX; }
int32_t KingdomWarData::getKingY() const { return kingY_; }
void KingdomWarData::setKingY(int32_t kingY) { kingY_ = kingY; }
int64_t KingdomWarData::getStartTime() const { return startTime_; }
void KingdomWarData::setStartTime(int64_t startTime) { startTime_ = startTime; }
int64_t KingdomWarData::getEndTime() const { return endTime_; }
void KingdomWarData::setEndTime(int64_t endTime) { endTime_ = endTime; }
KingdomWarData::KingdomWarStatus KingdomWarData::getStatus() const { return status_; }
void KingdomWarData::setStatus(KingdomWarStatus status) { status_ = status; }
int32_t KingdomWarData::getKingAllianceFlagShape() const { return kingAllianceFlagShape_; }
void KingdomWarData::setKingAllianceFlagShape(int32_t shape) { kingAllianceFlagShape_ = shape; }
int32_t KingdomWarData::getKingAllianceFlagColor() const { return kingAllianceFlagColor_; }
void KingdomWarData::setKingAllianceFlagColor(int32_t color) { kingAllianceFlagColor_ = color; }
int32_t KingdomWarData::getKingAllianceFlagIcon() const { return kingAllianceFlagIcon_; }
void KingdomWarData::setKingAllianceFlagIcon(int32_t icon) { kingAllianceFlagIcon_ = icon; }
int32_t KingdomWarData::getServerId() const { return serverId_; }
void KingdomWarData::setServerId(int32_t serverId) { serverId_ = serverId; }
int64_t KingdomWarData::getNextStartTime() const { return nextStartTime_; }
void KingdomWarData::setNextStartTime(int64_t nextStartTime) { nextStartTime_ = nextStartTime; }
// The reference itself stays usable across pushes, but addTitles replaces the contents, so
// iterators and references to entries must not be kept over one. A copied shared pointer keeps its
// old title alive.
KingdomWarData::TitleMap& KingdomWarData::getTitles() { return titles_; }

// Expects a complete push. A partial one would blank the king, the times and the banner, because
// absent keys write defaults here instead of keeping the old values.
void KingdomWarData::fromValueMap(const engine::ValueMap& push) {
    // The countdown comes as a 32-bit number, widened with its sign.
    setCountdown(static_cast<int64_t>(try_get_int_value(push, "kingdom_war_countdown", 0)));
    setKingAllianceId(try_get_name_value(push, "alliance_id", ""));
    setKingAllianceShortName(try_get_string_value(push, "alliance_shortname", ""));
    setKingAllianceName(try_get_string_value(push, "alliance_name", ""));
    setKingUserId(try_get_name_value(push, "kingdom_uid", ""));
    setKingUserNickname(try_get_name_value(push, "kingdom_nickname", ""));
    setKingUserHead(try_get_int_value(push, "kingdom_head", 0));
    setKingHeadline(try_get_string_value(push, "kingdom_headlines", ""));
    setKingVipStatus(try_get_int_value(push, "kingdom_vip_status", 0));
    setKingVipLevel(try_get_level_value(push, "kingdom_vip", 0));
    setKingServerId(try_get_int_value(push, "kingdom_server_id", 0));
    setKingX(try_get_int_value(push, "kingdom_x", 0));
    setKingY(try_get_int_value(push, "kingdom_y", 0));
    setStartTime(try_get_longlong_value(push, "starttime", 0));
    setEndTime(try_get_longlong_value(push, "endtime", 0));
    // The enum has a fixed 32-bit base, so any number the server sends can be held. A missing
    // status becomes 0, which is neither Peace nor War.
    setStatus(static_cast<KingdomWarStatus>(try_get_int_value(push, "status", 0)));
    setKingAllianceFlagShape(try_get_int_value(push, "banner1", 0));
    setKingAllianceFlagColor(try_get_int_value(push, "banner2", 0));
    setKingAllianceFlagIcon(try_get_int_value(push, "banner3", 0));
    setServerId(try_get_int_value(push, "server_id", 0));
    setNextStartTime(try_get_longlong_value(push, "next_starttime", 0));
    // Reads the list from the same push, so a push without one leaves the kingdom with no titles.
    addTitles(push);
}

// The swap hands the old map to a temporary that is destroyed at the end of the statement; clear()
// alone would empty the entries but need not release the bucket array. titles_ remains the same
// object, so a reference from getTitles still leads to it.
void KingdomWarData::addTitles(const engine::ValueMap& map) {
    // A fresh map gives the old buckets' storage back.
    if (!titles_.empty()) TitleMap(kTitleBuckets).swap(titles_);
    forEachValueMapVector(map, "kingdom_title_list", [this](const engine::ValueMap& element) {
        // A title id that is no whole number names no title.
        if (!isWholeNumber(element, "kingdom_title")) return;
        auto title = std::make_shared<KingdomTitle>();
        title->fromValueMap(element);
        // emplace leaves an existing entry alone, which is what makes the first holder win:
        // elements with ids 3, 3 and 5 give two entries, and the second 3 is dropped. Assigning
        // through operator[] would let the last one win.
        titles_.emplace(try_get_int_value(element, "kingdom_title", 0), std::move(title));
    });
}

// Not the opposite of isWar: for a status other than 2 or 3 both are false, so callers should ask
// for the state they mean.
bool KingdomWarData::isPeace() const { return status_ == Peace; }
bool KingdomWarData::isWar() const { return status_ == War; }

bool KingdomWarData::isFriend() const {
    // Without this check a king with no alliance would match a member record whose alliance id is
    // also empty.
    if (kingAllianceId_.empty()) return false;
    const AllianceDataManager* alliances = AllianceDataManager::getInstance();
    if (!AllianceDataManager::isMember()) return false;
    const std::shared_ptr<AllianceMemberInfo> member = alliances->getMemberInfo();
    // A member without a member record counts as no friend. The local shared pointer holds that
    // record while its id is compared.
    return member != nullptr && member->getAllianceId() == kingAllianceId_;
}
