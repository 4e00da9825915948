/*
 * Copies leaderboard entries out of server records by way of the entry's own setters. The
 * first-ranked entry takes its board type and then passes the same record to the shared reader.
 * Reading again into a held entry resets the identity fields that are absent, while the score
 * survives a record that has none.
 */
#include "Data/Rank/RankData.h"

#include <utility>

#include "Constants/ValueMapUtils.h"

std::string RankEntry::getUID() const { return uid_; }
// Taken by value and moved into the field, so a caller's temporary is not copied; the other text
// setters do the same.
void RankEntry::setUID(std::string uid) { uid_ = std::move(uid); }
int RankEntry::getRank() const { return rank_; }
void RankEntry::setRank(int rank) { rank_ = rank; }
engine::Value RankEntry::getPoint() const { return point_; }
void RankEntry::setPoint(engine::Value point) { point_ = std::move(point); }
std::string RankEntry::getNickname() const { return nickname_; }
void RankEntry::setNickname(std::string nickname) { nickname_ = std::move(nickname); }
std::string RankEntry::getAllianceId() const { return allianceId_; }
void RankEntry::setAllianceId(std::string allianceId) { allianceId_ = std::move(allianceId); }
std::string RankEntry::getAllianceName() const { return allianceName_; }
void RankEntry::setAllianceName(std::string allianceName) { allianceName_ = std::move(allianceName); }
std::string RankEntry::getAllianceShortName() const { return allianceShortName_; }
void RankEntry::setAllianceShortName(std::string allianceShortName) {
    allianceShortName_ = std::move(allianceShortName);
}

// Not virtual: called through a RankEntry reference it reads the shared fields alone and leaves a
// first-ranked entry's type as it was.
void RankEntry::fromValueMap(const engine::ValueMap& record) {
    setUID(try_get_string_value(record, "uid", ""));
    setRank(try_get_int_value(record, "rank", 0));
    setNickname(try_get_string_value(record, "nickname", ""));
    setAllianceId(try_get_string_value(record, "alliance_id", ""));
    setAllianceName(try_get_string_value(record, "alliance_name", ""));
    setAllianceShortName(try_get_string_value(record, "alliance_short_name", ""));
    // The key is tested first because a default of 0 would wipe the score already held. The cast
    // fixes the argument type, so the choice of Value constructor does not hang on what the helper
    // returns.
    if (valuemap_contains_key(record, "int_value"))
        setPoint(engine::Value(static_cast<long long>(try_get_longlong_value(record, "int_value", 0))));
    // Must stay after the integer: with "int_value" 50 and "float_value" 2.5 the score is set
    // twice and ends as 2.5.
    if (valuemap_contains_key(record, "float_value"))
        setPoint(engine::Value(try_get_double_value(record, "float_value", 0.0)));
}

int FirstRankData::getType() const { return type_; }
void FirstRankData::setType(int type) { type_ = type; }

void FirstRankData::fromValueMap(const engine::ValueMap& record) {
    setType(try_get_int_value(record, "type", 0));
    // The qualified name is needed; a plain fromValueMap here would call this same method without
    // end.
    RankEntry::fromValueMap(record);
}
