/*
 * Turns a server map into an alliance record. Each field goes from its key through its setter, and
 * a missing key yields a default rather than keeping the old value, so a partial map read into an
 * existing record wipes the fields it omits. A change to one field belongs to its setter instead.
 * The rank titles fall back on a text from the string table, not on an empty string.
 */
#include "Data/Alliance/AllianceData.h"

#include <string>

#include "Constants/ValueMapUtils.h"
#include "Constants/ui/ui.h"

// Puts the number into text 120051: rank 3 passes "3" as its argument. The range is not checked
// here.
std::string AllianceData::defaultRankName(int rank) { return ui_get_string_with_arg_1("120051", std::to_string(rank)); }

void AllianceData::fromValueMap(const engine::ValueMap& map) {
    setId(try_get_string_value(map, "id", ""));
    setName(try_get_string_value(map, "name", ""));
    setShortName(try_get_string_value(map, "short_name", ""));
    setLeader(try_get_string_value(map, "leader", ""));
    setLeaderName(try_get_string_value(map, "leader_nickname", ""));
    setLeaderLordIcon(try_get_int_value(map, "leader_head", 0));
    setFlagShape(try_get_int_value(map, "banner1", 0));
    setFlagColor(try_get_int_value(map, "banner2", 0));
    setFlagIcon(try_get_int_value(map, "banner3", 0));
    setMember(try_get_int_value(map, "member", 0));
    setMemberMax(try_get_int_value(map, "member_max", 0));
    setGiftExp(try_get_int_value(map, "gift_exp", 0));
    setGiftLevel(try_get_level_value(map, "gift_level", 0));
    setKills(try_get_longlong_value(map, "kills", 0));
    setAnnouncement(try_get_string_value(map, "announcement", ""));
    setSlogan(try_get_string_value(map, "slogan", ""));
    setDomain(try_get_int_value(map, "domain", 0));
    setLanguage(try_get_string_value(map, "language", ""));
    setPower(try_get_longlong_value(map, "power", 0));
    setIsOpen(try_get_int_value(map, "is_open", 0));
    setCreateTime(try_get_longlong_value(map, "createtime", 0));
    // The presence of the key decides, not its content: a title sent empty is kept, and the
    // default is built just for an absent key.
    setRank1Name(map.count("rank_1_name") != 0 ? map.at("rank_1_name").asString() : defaultRankName(1));
    setRank2Name(map.count("rank_2_name") != 0 ? map.at("rank_2_name").asString() : defaultRankName(2));
    setRank3Name(map.count("rank_3_name") != 0 ? map.at("rank_3_name").asString() : defaultRankName(3));
    setRank4Name(map.count("rank_4_name") != 0 ? map.at("rank_4_name").asString() : defaultRankName(4));
    setRank5Name(map.count("rank_5_name") != 0 ? map.at("rank_5_name").asString() : defaultRankName(5));
    setHasModifyShortName(try_get_int_value(map, "modify_short_n", 0));
    setLoyaltyPoints(try_get_int_value(map, "points", 0));
    setBlackId(try_get_int_value(map, "black_id", 0));
    setNewsAnnouncement(try_get_string_value(map, "news_announcement", ""));
}
