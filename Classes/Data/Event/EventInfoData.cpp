/*
 * Reads a running or coming event from its server record and answers what screens ask about its
 * remaining time and its target kingdoms. fromValueMap fills the object, with scalars going
 * through the setters and most lists through the readList template, which builds a new list and
 * swaps it in. The queries at the end combine those stored fields with GameUser::correctedNow(),
 * so they rely on the end time having been turned into milliseconds on the way in. Status and type
 * are stored values that do not move with the clock.
 */
#include "Data/Event/EventInfoData.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "Config/Event/ScoreDesc.h"
#include "Config/Reward/RewardContent.h"
#include "Constants/ValueMapUtils.h"
#include "Data/GameUser.h"
#include "base/SaturatingMath.h"

namespace {
// The name order of the ranking screens: letters compared in lower case, an
// upper-case letter before its lower-case form, then the shorter name first.
bool nameSortsBefore(const std::string& a, const std::string& b) {
    const std::size_t n = std::min(a.size(), b.size());
    // Only A to Z are folded: 'B' (66) becomes 66 - 65 + 97 = 98, the value of 'b'. As signed
    // char, bytes from 128 up are negative, so a name starting with a multi-byte UTF-8 letter
    // sorts before one starting with an ASCII letter.
    auto lower = [](signed char c) -> int { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    auto upper = [](signed char c) { return c >= 'A' && c <= 'Z'; };
    for (std::size_t i = 0; i < n; ++i) {
        const signed char ca = static_cast<signed char>(a[i]);
        const signed char cb = static_cast<signed char>(b[i]);
        // Case is settled at the first position where it differs, ahead of later letters: "Az"
        // comes before "ab", because 'A' against 'a' decides before 'z' and 'b' are looked at.
        if (lower(ca) < lower(cb)) return true;
        if (lower(ca) > lower(cb)) return false;
        if (upper(ca) && !upper(cb)) return true;
        if (!upper(ca) && upper(cb)) return false;
    }
    // Two equal names give false both ways round, as std::sort requires of its comparison.
    return a.size() < b.size();
}

// 1700000000 seconds become 1700000000000 ms. The product saturates, so an oversized time stays at
// the far end of the range and does not wrap round to the other sign.
int64_t secondsAsMs(const engine::ValueMap& record, const char* key) {
    return engine::saturatingMul(try_get_longlong_value(record, key, 0), 1000);
}

// A list key replaces the list with each element read by `read`; elements
// `read` refuses are skipped.
template <typename List, typename Read>
void readList(const engine::ValueMap& record, const char* key, List& into, Read read) {
    // This test also covers the at() below, which needs the key to be present.
    if (!isValueVector(record, key)) return;
    List list;
    for (const engine::Value& element : record.at(key).asValueVector()) read(element, list);
    // Swapped in last: if `read` throws on an element, the event keeps its former list.
    into.swap(list);
}
}  // namespace

EventInfoData::~EventInfoData() = default;

int EventInfoData::getEventId() const { return eventId_; }
void EventInfoData::setEventId(int eventId) { eventId_ = eventId; }
int EventInfoData::getType() const { return type_; }
void EventInfoData::setType(int type) { type_ = type; }
int EventInfoData::getStatus() const { return status_; }
void EventInfoData::setStatus(int status) { status_ = status; }
int EventInfoData::getStrongholdLevel() const { return strongholdLevel_; }
void EventInfoData::setStrongholdLevel(int level) { strongholdLevel_ = level; }
int64_t EventInfoData::getStartTime() const { return startTime_; }
void EventInfoData::setStartTime(int64_t startTime) { startTime_ = startTime; }
int64_t EventInfoData::getEndTime() const { return endTime_; }
void EventInfoData::setEndTime(int64_t endTime) { endTime_ = endTime; }
int64_t EventInfoData::getMyScore() const { return myScore_; }
void EventInfoData::setMyScore(int64_t score) { myScore_ = score; }
int EventInfoData::getMyRank() const { return myRank_; }
void EventInfoData::setMyRank(int rank) { myRank_ = rank; }
const std::vector<int64_t>& EventInfoData::getTargetScores() const { return targetScores_; }
void EventInfoData::setTargetScores(const std::vector<int64_t>& scores) { targetScores_ = scores; }
int64_t EventInfoData::getMyAllianceScore() const { return myAllianceScore_; }
void EventInfoData::setMyAllianceScore(int64_t score) { myAllianceScore_ = score; }
int EventInfoData::getMyAllianceRank() const { return myAllianceRank_; }
void EventInfoData::setMyAllianceRank(int rank) { myAllianceRank_ = rank; }
const std::vector<int64_t>& EventInfoData::getAllianceTargetScores() const { return allianceTargetScores_; }
void EventInfoData::setAllianceTargetScores(const std::vector<int64_t>& scores) { allianceTargetScores_ = scores; }
int64_t EventInfoData::getMyKingdomAllianceScore() const { return myKingdomAllianceScore_; }
void EventInfoData::setMyKingdomAllianceScore(int64_t score) { myKingdomAllianceScore_ = score; }
std::string EventInfoData::getName() const { return name_; }
void EventInfoData::setName(std::string name) { name_ = std::move(name); }
std::string EventInfoData::getIcon() const { return icon_; }
void EventInfoData::setIcon(std::string icon) { icon_ = std::move(icon); }
int EventInfoData::getOrder() const { return order_; }
void EventInfoData::setOrder(int order) { order_ = order; }
std::string EventInfoData::getLevel() const { return level_; }
void EventInfoData::setLevel(std::string level) { level_ = std::move(level); }
const std::vector<int>& EventInfoData::getKingdoms() const { return kingdoms_; }
void EventInfoData::setKingdoms(const std::vector<int>& kingdoms) { kingdoms_ = kingdoms; }

EventInfoData::RewardContents& EventInfoData::getRewardContents() { return rewardContents_; }
EventInfoData::RewardContents& EventInfoData::getAllianceRewardContents() { return allianceRewardContents_; }
EventRankRewardContents& EventInfoData::getRankRewardContents() { return rankRewardContents_; }
EventRankRewardContents& EventInfoData::getAllianceRankRewardContents() { return allianceRankRewardContents_; }
EventInfoData::ScoreDescs& EventInfoData::getScoreDescs() { return scoreDescs_; }
std::vector<EventMemberScore>& EventInfoData::getMemberScores() { return memberScores_; }

void EventInfoData::fromValueMap(const engine::ValueMap& record) {
    setEventId(try_get_int_value(record, "event_id", 0));
    setType(try_get_int_value(record, "type", 0));
    // Neither getCountdownTime nor isKillingEventTargetKingdom accepts -1, so an event without a
    // status shows no countdown and targets no kingdom.
    setStatus(try_get_int_value(record, "status", -1));
    setStrongholdLevel(try_get_level_value(record, "stronghold_lv", 0));
    setStartTime(secondsAsMs(record, "starttime"));
    setEndTime(secondsAsMs(record, "endtime"));
    setMyScore(try_get_longlong_value(record, "my_score", 0));
    setMyRank(try_get_int_value(record, "my_rank", 0));
    // Keys and fields do not pair up by name here: "my_assist_alliance_score" fills the alliance
    // score, while "alliance_score" further down fills the kingdom alliance score.
    setMyAllianceScore(try_get_longlong_value(record, "my_assist_alliance_score", 0));
    setMyAllianceRank(try_get_int_value(record, "alliance_rank", 0));
    setMyKingdomAllianceScore(try_get_longlong_value(record, "alliance_score", 0));
    setName(try_get_string_value(record, "name", ""));
    setIcon(try_get_string_value(record, "icon", ""));
    setOrder(try_get_int_value(record, "order", 0));
    setLevel(try_get_string_value(record, "lvl", ""));

    auto asInt64 = [](const engine::Value& v, std::vector<int64_t>& list) { list.push_back(v.asInt64()); };
    readList(record, "target_score", targetScores_, asInt64);
    readList(record, "alliance_target_score", allianceTargetScores_, asInt64);
    readList(record, "kingdoms", kingdoms_, [](const engine::Value& v, std::vector<int>& list) {
        list.push_back(v.asInt());
    });
    // The key is tested here as well as in readList so that sorting happens just when new rows
    // came in.
    if (isValueVector(record, "alliance_member_score")) {
        readList(record, "alliance_member_score", memberScores_,
                 [](const engine::Value& v, std::vector<EventMemberScore>& list) {
                     if (v.getType() != engine::Value::Type::MAP) return;
                     EventMemberScore row;
                     row.fromValueMap(v.asValueMap());
                     list.push_back(std::move(row));
                 });
        // Scores 50 (bob), 80 (amy) and 50 (Al) end up as amy, Al, bob. std::sort is not stable,
        // so rows equal in both score and name may come out in either order.
        std::sort(memberScores_.begin(), memberScores_.end(),
                  [](const EventMemberScore& a, const EventMemberScore& b) {
                      if (a.score != b.score) return a.score > b.score;
                      return nameSortsBefore(a.nickname, b.nickname);
                  });
    }
    // One reader serves both stage reward lists. An element that is no map is dropped, so a
    // position in the list can differ from the position in the record.
    auto reward = [](const engine::Value& v, RewardContents& list) {
        if (v.getType() == engine::Value::Type::MAP) list.push_back(RewardContent::getRewardContent(v.asValueMap()));
    };
    readList(record, "reward_contents", rewardContents_, reward);
    readList(record, "alliance_reward_contents", allianceRewardContents_, reward);
    EventRankRewardContent::readList(record, "rank_reward_contents", rankRewardContents_);
    EventRankRewardContent::readList(record, "alliance_rank_reward_contents", allianceRankRewardContents_);
    // isKingdomKillingEvent scans these descriptions, so a record without "scores" leaves its
    // answer unchanged.
    readList(record, "scores", scoreDescs_, [](const engine::Value& v, ScoreDescs& list) {
        if (v.getType() != engine::Value::Type::MAP) return;
        auto desc = std::make_shared<ScoreDesc>();
        desc->fromValueMap(v.asValueMap());
        list.push_back(desc);
    });
}

int EventInfoData::getCountdownTime() const {
    if (status_ != 2 && status_ != 3) return 0;
    // The division cuts toward zero: 2500 ms left gives 2, 999 ms past the end still gives 0, and
    // 1000 ms past gives -1.
    const int64_t seconds = engine::saturatingSub(endTime_, GameUser::correctedNow()) / 1000;
    // Clamped before the cast, because an end time far in the future can be more seconds away than
    // an int holds.
    return static_cast<int>(std::clamp<int64_t>(seconds, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

// False for an event without descriptions; null entries are passed over.
bool EventInfoData::isKingdomKillingEvent() const {
    return std::any_of(scoreDescs_.begin(), scoreDescs_.end(),
                       [](const std::shared_ptr<ScoreDesc>& desc) { return desc && desc->isKingdomKillingEvent(); });
}

bool EventInfoData::isKillingEventTargetKingdom(int serverId) const {
    if (type_ != 3 || status_ != 3 || !isKingdomKillingEvent()) return false;
    // The status may still be 3 after the end has passed, so the clock is asked too. At the exact
    // end millisecond the event still counts.
    if (endTime_ < GameUser::correctedNow()) return false;
    return std::find(kingdoms_.begin(), kingdoms_.end(), serverId) != kingdoms_.end();
}
