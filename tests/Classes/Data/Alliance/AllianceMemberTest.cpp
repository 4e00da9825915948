// The alliance's people from the server's maps: every field written on every
// reading (missing and wrongly typed keys give the table's value), the
// leader tests, and the rank table's say over each alliance function.
#include <gtest/gtest.h>

#include "TableReset.h"

#include <cstdint>
#include <string>

#include "AllianceRanks.h"
#include "Data/Alliance/AllianceMember.h"
#include "Data/GameUser.h"
#include "base/Value.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// The fixture gives the player two different server ids, 7 and 9. A member whose map lacks its
// servers must show "7/9", which also reveals the two being swapped. GameUser is shared, so it is
// reset on both sides of a test.
class AllianceMemberTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset must come before the setters, or it would wipe the ids they store.
        GameUser::getInstance()->resetAllData();
        GameUser::getInstance()->setServerId(7);
        GameUser::getInstance()->setWorldServerId(9);
    }
    void TearDown() override {
        GameUser::getInstance()->resetAllData();
        emptyTablesAtTheEngineReset();
    }
};

// Puts the fifteen fields into one string. Related pairs share a slot: x and y with a comma,
// server and world server with a slash, reinforcement and its maximum with a slash. An empty text
// shows as nothing between its bars.
std::string dump(const AllianceMember& m) {
    return m.getId() + "|" + std::to_string(m.getHead()) + "|" + std::to_string(m.getPrivilege()) + "|" +
           m.getNickname() + "|" + m.getHeadlines() + "|" + std::to_string(m.getPower()) + "|" +
           std::to_string(m.getKills()) + "|" + std::to_string(m.getOnline()) + "|" +
           std::to_string(m.getOfflineTime()) + "|" + std::to_string(m.getX()) + "," + std::to_string(m.getY()) +
           "|" + std::to_string(m.getServerId()) + "/" + std::to_string(m.getWorldServerId()) + "|" +
           std::to_string(m.getReinforce()) + "/" + std::to_string(m.getReinforceMax());
}

TEST_F(AllianceMemberTest, AMemberReadsEveryKeyAndTakesTheDefaultForMissingOrWronglyTypedOnes) {
    // The kills value does not fit in 32 bits, so a narrowing anywhere between the map and the
    // getter would change the dump. The servers 2 and 3 differ from the player's 7 and 9, so the
    // source of a server id can be told from the result.
    const ValueMap full{{"id", Value("u1")},          {"head", Value(3)},
                        {"privilege", Value(4)},      {"nickname", Value("Ann")},
                        {"headlines", Value("hi")},   {"power", Value(1200)},
                        {"kills", Value(int64_t{5'000'000'000})}, {"online", Value(1)},
                        {"offline_time", Value(int64_t{1'700'000'000})}, {"x", Value(12)},
                        {"y", Value(34)},             {"server_id", Value(2)},
                        {"world_server_id", Value(3)}, {"reinforce", Value(10)},
                        {"reinforce_max", Value(50)}};
    // Defaults are 0 or empty text except for the two servers, which fall back to the player's.
    // The text "9000000000" shows that a 64-bit number also survives being sent as text.
    const struct {
        const char* what;
        ValueMap map;
        std::string expected;
    } cases[] = {
        {"every key", full, "u1|3|4|Ann|hi|1200|5000000000|1|1700000000|12,34|2/3|10/50"},
        {"no key: the player's own servers", {}, "|0|0|||0|0|0|0|0,0|7/9|0/0"},
        {"numbers sent as text", {{"id", Value(42)}, {"head", Value("77")}, {"kills", Value("9000000000")}},
         "42|77|0|||0|9000000000|0|0|0,0|7/9|0/0"},
        {"lists and maps where scalars belong",
         {{"id", Value(ValueMap{{"a", Value(1)}})}, {"x", Value(ValueVector{Value(5)})},
          {"nickname", Value(ValueVector{})}, {"privilege", Value(ValueMap{})}},
         "|0|0|||0|0|0|0|0,0|7/9|0/0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        AllianceMember member;
        // Filling the member first makes leftovers visible: a skipped nickname, for example, would
        // still read "Ann" after the second map.
        member.fromValueMap(full);
        member.fromValueMap(c.map);
        EXPECT_EQ(dump(member), c.expected) << "a reading keeps nothing of the earlier one";
    }
}

// The fallback is copied into the member while it is read. A later change of the player's server,
// from 9 to 11, does not reach a member already read until its map is read again.
TEST_F(AllianceMemberTest, TheMissingServersAreThePlayersAtTheMomentOfReading) {
    AllianceMember member;
    member.fromValueMap({{"id", Value("u1")}});
    GameUser::getInstance()->setWorldServerId(11);
    EXPECT_EQ(member.getWorldServerId(), 9);
    member.fromValueMap({{"id", Value("u1")}});
    EXPECT_EQ(member.getWorldServerId(), 11);
}

// Rank 6 is the one value that separates the two tests: it is not equal to 5, so the member is no
// alliance leader, but it is above 4, so the membership counts as leader. For ranks 0 to 5 both
// agree.
TEST_F(AllianceMemberTest, OnlyRankFiveIsTheAllianceLeaderAndTheMembershipLeaderIsAnyRankAboveFour) {
    for (int rank : {0, 1, 2, 3, 4, 5, 6}) {
        SCOPED_TRACE(rank);
        AllianceMember member;
        member.fromValueMap({{"privilege", Value(rank)}});
        EXPECT_EQ(member.isAllianceLeader(), rank == 5);
        AllianceMemberInfo info;
        info.fromValueMap({{"privilege", Value(rank)}});
        EXPECT_EQ(info.isLeader(), rank > 4);
    }
}

// An overload for the membership record, in the order id, alliance id, rank, contribution, joined
// flag, join time.
std::string dump(const AllianceMemberInfo& i) {
    return i.getId() + "|" + i.getAllianceId() + "|" + std::to_string(i.getAlliancePrivilege()) + "|" +
           std::to_string(i.getContribution()) + "|" + std::to_string(i.getJoinedAlliance()) + "|" +
           std::to_string(i.getAllianceJoinTime());
}

TEST_F(AllianceMemberTest, TheMembershipReadsEveryKeyAndTheJoinTimeKeepsItsSign) {
    const ValueMap full{{"id", Value("me")},        {"alliance_id", Value("a1")}, {"privilege", Value(3)},
                        {"contribution", Value(250)}, {"joined_alliance", Value(1)}, {"jointime", Value(1'600'000'000)}};
    // The join time is held in 32 signed bits. 4294967295 is 2^32 - 1, whose low 32 bits are all
    // ones, and that pattern reads as -1. A plain -1 gives the same dump, so negative times are
    // neither rejected nor raised to 0.
    const struct {
        const char* what;
        ValueMap map;
        std::string expected;
    } cases[] = {
        {"every key", full, "me|a1|3|250|1|1600000000"},
        {"no key", {}, "||0|0|0|0"},
        {"a join time before the epoch", {{"jointime", Value(-1)}}, "||0|0|0|-1"},
        {"a join time wider than 32 bits wraps as the server's does", {{"jointime", Value(int64_t{4294967295})}},
         "||0|0|0|-1"},
        {"a numeric alliance id and a text rank", {{"alliance_id", Value(12)}, {"privilege", Value("5")}},
         "|12|5|0|0|0"},
        {"wrongly typed keys", {{"id", Value(ValueVector{})}, {"contribution", Value(ValueMap{})}}, "||0|0|0|0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        AllianceMemberInfo info;
        // As the full map is read first, the short maps also show that the earlier alliance, rank
        // and join time do not linger.
        info.fromValueMap(full);
        info.fromValueMap(c.map);
        EXPECT_EQ(dump(info), c.expected);
    }
}

TEST_F(AllianceMemberTest, ClearLeavesTheAllianceAndKeepsTheContributionAndTheJoinedFlag) {
    AllianceMemberInfo info;
    info.fromValueMap({{"id", Value("me")}, {"alliance_id", Value("a1")}, {"privilege", Value(5)},
                       {"contribution", Value(250)}, {"joined_alliance", Value(1)}, {"jointime", Value(99)}});
    info.clear();
    // Four fields are emptied: id, alliance id, rank and join time. The contribution 250 and the
    // joined flag 1 stay, so clear is not the same as reading an empty map, which sets all six to
    // their defaults.
    EXPECT_EQ(dump(info), "||0|250|1|0");
    EXPECT_FALSE(info.isLeader());
}

TEST_F(AllianceMemberTest, AContributionLineReadsItsThreeKeys) {
    AllianceMemberContribution line;
    line.fromValueMap({{"valid_add_contribution", Value(40)}, {"valid_consume_contribution", Value("15")},
                       {"nickname", Value("Bo")}});
    EXPECT_EQ(line.getContribution(), 40);
    EXPECT_EQ(line.getConsumedContribution(), 15);
    EXPECT_EQ(line.getNickname(), "Bo");
    // One key is wrongly typed and the other two are missing; both ways lead to the default, and
    // neither 15 nor "Bo" remains.
    line.fromValueMap({{"valid_add_contribution", Value(ValueVector{Value(1)})}});
    EXPECT_EQ(line.getContribution(), 0);
    EXPECT_EQ(line.getConsumedContribution(), 0);
    EXPECT_EQ(line.getNickname(), "");
}

// The records are filled beforehand, so the empty result does not merely reflect a record without
// data.
TEST_F(AllianceMemberTest, RecordsGiveAnEmptyMap) {
    AllianceMember member;
    member.fromValueMap({{"id", Value("u1")}, {"nickname", Value("Ann")}});
    AllianceMemberInfo info;
    info.fromValueMap({{"alliance_id", Value("a1")}});
    AllianceMemberContribution line;
    line.fromValueMap({{"nickname", Value("Bo")}});
    EXPECT_TRUE(member.toValueMap().empty());
    EXPECT_TRUE(info.toValueMap().empty());
    EXPECT_TRUE(line.toValueMap().empty());
}

// Every alliance function the game asks about, each against every rank. The
// rows below stand for the table "rank": the lowest rank that may use the
// function (every rank above it may too), 0 for a row that allows no rank;
// 1608 has no row.
TEST_F(AllianceMemberTest, EveryFunctionIsOpenFromItsLowestAllowedRankUpAndUnlimitedFunctionsToEverybody) {
    // Each pair is a function id and its lowest rank. Function 1612 is given 0 and 1608 is left
    // out, so that a row without any allowed rank can be compared with no row at all.
    alliance_ranks::load({{0, 4},    {1600, 4}, {1601, 3}, {1602, 5}, {1603, 4}, {1604, 4}, {1605, 2},
                          {1606, 3}, {1607, 1}, {1610, 5}, {1611, 4}, {1612, 0}, {1613, 4}, {1614, 3},
                          {1615, 4}, {1616, 5}});
    // One mark per rank 0 to 5: "+" allowed, "-" refused.
    const struct {
        // The position in the mark string is the rank. Function 1605 starts at rank 2, which gives
        // "--++++". The row with 0, the missing row 1608 and the id -1 are all open to everybody
        // and give "++++++".
        int functionId;
        const char* ranks;
    } cases[] = {
        {0, "----++"},    {1600, "----++"}, {1601, "---+++"}, {1602, "-----+"}, {1603, "----++"},
        {1604, "----++"}, {1605, "--++++"}, {1606, "---+++"}, {1607, "-+++++"}, {1608, "++++++"},
        {1610, "-----+"}, {1611, "----++"}, {1612, "++++++"}, {1613, "----++"}, {1614, "---+++"},
        {1615, "----++"}, {1616, "-----+"}, {-1, "++++++"},
    };
    for (const auto& c : cases) {
        std::string allowed;
        for (int rank = 0; rank <= 5; ++rank) {
            AllianceMemberInfo info;
            // Rank 0 goes with an empty alliance id, standing for a player without an alliance.
            // Its "+" in the unlimited rows shows that those functions do not require membership.
            info.fromValueMap({{"alliance_id", Value(rank > 0 ? "a1" : "")}, {"privilege", Value(rank)}});
            allowed += info.hasPrivilege(c.functionId) ? '+' : '-';
        }
        EXPECT_EQ(allowed, c.ranks) << "function " << c.functionId;
    }
}

TEST_F(AllianceMemberTest, AFlagBelowTheLowestAllowedRankDoesNotCloseTheRanksAboveIt) {
    // Rank 2's flag only: the lowest allowed rank is 2, and every rank from
    // 2 up may use the function.
    ASSERT_TRUE(TableDatabaseFile().write(
        R"(<database><table name="rank"><row id="1605" rank2="1" rank3="0"/></table></database>)"));
    // The order matters: the file is written first, loadConfig reads it, and only then can the
    // rank rows be taken from the loaded configuration.
    ConfigController::getInstance()->loadConfig();
    AllianceRankConfig::loadAllianceRankConfig();
    AllianceMemberInfo info;
    // Rank 1 lies below the lowest flag and is refused. Rank 3 is allowed although its own flag is
    // 0, and rank 5 although the row has no flag for it.
    const struct {
        int rank;
        bool allowed;
    } cases[] = {{1, false}, {2, true}, {3, true}, {5, true}};
    for (const auto& c : cases) {
        // Only the rank changes between rounds. The record has no alliance id, so the answer here
        // follows from the rank alone.
        info.setAlliancePrivilege(c.rank);
        EXPECT_EQ(info.hasPrivilege(1605), c.allowed) << "rank " << c.rank;
    }
}

}  // namespace
