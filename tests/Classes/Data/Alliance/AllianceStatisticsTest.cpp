// The alliance statistics record read from the statistics answer: the totals,
// rates and ranks inside "statistics", the id and the member powers at the top
// level, a later answer read into the same record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Data/Alliance/AllianceStatistics.h"
#include "base/Value.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// The alliance id stands beside "statistics" at the top level, not inside it. The map is taken by
// value, so a caller that passes a named map keeps its own copy.
ValueMap answer(ValueMap statistics) { return {{"alliance_id", "a1"}, {"statistics", Value(std::move(statistics))}}; }

TEST(AllianceStatisticsTest, EveryKeyReachesItsOwnField) {
    // Distinct values per key: a key read into the wrong field shows.
    ValueMap statistics{
        {"empire_occupy_time", Value(5000000000LL)},
        {"kills", 2},
        {"lose_troop", 3},
        {"destroy_trap", 4},
        {"kills_rate", 0.375},
        {"destroy_city", 6},
        {"battle_win", 7},
        {"battle_fail", 8},
        {"battle_rate", 0.5},
        {"alliance_war_win", 10},
        {"alliance_war_fail", 11},
        {"alliance_war_rate", "0.25"},
        {"capture_hero", 13},
        {"execute_hero", 14},
        {"escape_hero", 15},
        {"execute_self_hero", 16},
        {"bounty", 17},
        {"alliance_help", 18},
        {"alliance_help_rate", 0.125},
        {"correct_translate", 20},
        {"gather_total", 21},
        {"opened_gift", 22},
        {"kill_monster", "23"},
    };
    // The order matters: ranks are numbered by their place in this array, and the vector of rank
    // fields further down must list the fields in the same order. A new rank has to go into both
    // at the same place.
    const char* ranks[] = {"rank_empire_occupy_time", "rank_power", "rank_kills", "rank_kills_rate",
                           "rank_destroy_city", "rank_battle_win", "rank_battle_rate", "rank_alliance_war_win",
                           "rank_alliance_war_rate", "rank_capture_hero", "rank_execute_hero", "rank_bounty",
                           "rank_destroy_trap", "rank_alliance_help", "rank_alliance_help_rate",
                           "rank_correct_translate", "rank_gather_total", "rank_kill_monster"};
    // Starting at 101 keeps the ranks clear of the totals, which run from 2 to 23 apart from the
    // large first one. The 18 keys get 101 to 118, so rank_power is 102 and rank_kill_monster 118.
    int position = 101;
    for (const char* rank : ranks) statistics[rank] = position++;
    AllianceStatistics record;
    record.fromValueMap(answer(statistics));
    EXPECT_EQ(record.getId(), "a1");
    const AllianceStatisticsData& s = record.getStatisticsData();
    // The small numbers follow each key's place in the map, and the rates take places 5, 9, 12 and
    // 19. That is why those four are missing from the expected totals.
    const std::vector<int64_t> totals{s.empireOccupyTime, s.kills,        s.loseTroop,        s.destroyTrap,
                                      s.destroyCity,      s.battleWin,    s.battleFail,       s.allianceWarWin,
                                      s.allianceWarFail,  s.captureHero,  s.executeHero,      s.escapeHero,
                                      s.executeSelfHero,  s.bounty,       s.allianceHelp,     s.correctTranslate,
                                      s.gatherTotal,      s.openedGift,   s.killMonster};
    // The first value needs 64 bits; the last was sent as the text "23" and must arrive as a
    // number.
    EXPECT_EQ(totals, (std::vector<int64_t>{5000000000LL, 2, 3, 4, 6, 7, 8, 10, 11, 13, 14, 15, 16, 17, 18, 20, 21,
                                            22, 23}));
    // Rates keep their fraction.
    EXPECT_DOUBLE_EQ(s.killsRate, 0.375);
    EXPECT_DOUBLE_EQ(s.battleRate, 0.5);
    // This rate was sent as text. All four rates are exact binary fractions below 1, so a detour
    // through an integer would turn them into 0.
    EXPECT_DOUBLE_EQ(s.allianceWarRate, 0.25);
    EXPECT_DOUBLE_EQ(s.allianceHelpRate, 0.125);
    const AllianceRankData& r = record.getRankData();
    const std::vector<int> read{r.rankEmpireOccupyTime, r.rankPower,          r.rankKills,
                                r.rankKillsRate,        r.rankDestroyCity,    r.rankBattleWin,
                                r.rankBattleRate,       r.rankAllianceWarWin, r.rankAllianceWarRate,
                                r.rankCaptureHero,      r.rankExecuteHero,    r.rankBounty,
                                r.rankDestroyTrap,      r.rankAllianceHelp,   r.rankAllianceHelpRate,
                                r.rankCorrectTranslate, r.rankGatherTotal,    r.rankKillMonster};
    std::vector<int> expected;
    // After the numbering loop position is one past the last rank, 119, so this rebuilds 101 to
    // 118 without repeating the count.
    for (int p = 101; p < position; ++p) expected.push_back(p);
    EXPECT_EQ(read, expected);
}

TEST(AllianceStatisticsTest, ALaterAnswerForTheSameAlliance) {
    struct Case {
        const char* name;
        // The second answer, read into a record that already holds values.
        ValueMap later;
        int64_t kills;
        int rankKills;
        double killsRate;
        // How many member powers are left after the second answer; the first one brings two.
        std::size_t powers;
    };
    // One entry, against two in the first answer, so a result of 1 means the list was replaced and
    // not appended to.
    const ValueVector powers{Value(ValueMap{{"id", "u1"}, {"power", 9}})};
    const Case cases[] = {
        {"statistics without kills", answer({{"kills_rate", 0.5}}), 0, 0, 0.5, 0},
        {"no statistics: the earlier ones stay", {{"alliance_id", "a1"}}, 40, 3, 0.25, 0},
        {"statistics a list: skipped", {{"alliance_id", "a1"}, {"statistics", ValueVector{Value(1)}}}, 40, 3, 0.25, 0},
        {"statistics a number: skipped", {{"alliance_id", "a1"}, {"statistics", 7}}, 40, 3, 0.25, 0},
        {"a rank at the top level is not read", {{"alliance_id", "a1"}, {"rank_kills", 9}}, 40, 3, 0.25, 0},
        {"only powers", {{"alliance_id", "a1"}, {"power_list", powers}}, 40, 3, 0.25, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AllianceStatistics record;
        // These are the values a case expects back when its later answer has no usable
        // "statistics": 40 kills, rank 3, rate 0.25. When "statistics" is a map, it replaces the
        // whole set, so the first case ends with kills and rank at 0 although it sends just a
        // rate.
        ValueMap first = answer({{"kills", 40}, {"rank_kills", 3}, {"kills_rate", 0.25}});
        first["power_list"] = ValueVector{Value(ValueMap{{"id", "u1"}}), Value(ValueMap{{"id", "u2"}})};
        record.fromValueMap(first);
        // Makes sure there is something to lose, so that a later size of 0 means the list was
        // cleared.
        ASSERT_EQ(record.getMemberPowers().size(), 2u);
        record.fromValueMap(c.later);
        EXPECT_EQ(record.getStatisticsData().kills, c.kills);
        EXPECT_EQ(record.getRankData().rankKills, c.rankKills);
        EXPECT_DOUBLE_EQ(record.getStatisticsData().killsRate, c.killsRate);
        // Member powers follow a different rule from the statistics: an answer without
        // "power_list" empties them, while one without "statistics" leaves the earlier totals and
        // ranks alone.
        EXPECT_EQ(record.getMemberPowers().size(), c.powers);
    }
}

TEST(AllianceStatisticsTest, MemberPowersInTheServersOrderWithDefaults) {
    struct Case {
        const char* name;
        Value list;
        std::vector<std::string> ids, nicknames;
        std::vector<int64_t> powers;
    };
    // In the first case u2 stays ahead of u1, so the list is not sorted by id, and the member
    // without an id is kept with an empty one. In the second, 3, "u9" and the empty list are
    // dropped, and the numeric id 7 becomes the text "7". A map or a text in place of the list
    // yields no members at all.
    const Case cases[] = {
        {"order kept, defaults",
         Value(ValueVector{Value(ValueMap{{"id", "u2"}, {"nickname", "Bo"}, {"power", Value(6000000000LL)}}),
                           Value(ValueMap{{"id", "u1"}, {"power", 50}}), Value(ValueMap{{"nickname", "Cy"}})}),
         {"u2", "u1", ""},
         {"Bo", "", "Cy"},
         {6000000000LL, 50, 0}},
        {"elements that are no maps are skipped",
         Value(ValueVector{Value(3), Value("u9"), Value(ValueMap{{"id", 7}}), Value(ValueVector{})}),
         {"7"},
         {""},
         {0}},
        {"power list a map", Value(ValueMap{{"id", "u1"}}), {}, {}, {}},
        {"power list a text", Value("u1"), {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AllianceStatistics record;
        record.fromValueMap({{"power_list", c.list}});
        std::vector<std::string> ids, nicknames;
        std::vector<int64_t> powers;
        // The members are split into three columns in step, so position i in each vector belongs
        // to the same member.
        for (const AllianceMemberPowerData& m : record.getMemberPowers()) {
            ids.push_back(m.id);
            nicknames.push_back(m.nickname);
            powers.push_back(m.power);
        }
        EXPECT_EQ(ids, c.ids);
        EXPECT_EQ(nicknames, c.nicknames);
        EXPECT_EQ(powers, c.powers);
        // None of these answers has "alliance_id", so the record's id reads as empty.
        EXPECT_EQ(record.getId(), "");
    }
}

}  // namespace
