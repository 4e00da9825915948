/*
 * Checks how WorldServerData reads one kingdom's entry from a ValueMap when the entry is full,
 * nearly empty, or holds unexpected codes and types. Several tests fill one object twice, first
 * from fullEntry() and then from a sparse entry, to show that the second fill replaces what the
 * first left behind.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "Data/World/WorldServerData.h"
#include "base/Value.h"

namespace {
using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// The texts are not empty and the numbers not 0, so a value left over from this entry can be told
// from a default after a second fill.
ValueMap fullEntry() {
    return {{"id", 7},
            {"name", "Northreach"},
            {"kingdom_alliance_id", "a1"},
            {"kingdom_alliance_name", "Crown"},
            {"kingdom_alliance_shortname", "CRW"},
            {"kingdom_uid", "u1"},
            {"kingdom_nickname", "Rex"},
            {"activate_status", 1},
            {"activate_time", 1700000000000LL},
            {"population", 1234},
            {"kingdom_status", 1}};
}

TEST(WorldServerDataTest, ReadsEveryFieldOfTheEntry) {
    WorldServerData server;
    server.fromValueMap(fullEntry());
    EXPECT_EQ(server.getServerId(), 7);
    EXPECT_EQ(server.getServerName(), "Northreach");
    EXPECT_EQ(server.getKingAllianceId(), "a1");
    EXPECT_EQ(server.getKingAllianceName(), "Crown");
    EXPECT_EQ(server.getKingAllianceShortName(), "CRW");
    EXPECT_EQ(server.getKingUserId(), "u1");
    EXPECT_EQ(server.getKingUserNickname(), "Rex");
    EXPECT_EQ(server.getActivateStatus(), WorldServerData::Opened);
    // This time needs more than 32 bits, so reading it through an int would change it.
    EXPECT_EQ(server.getActivateTime(), 1700000000000LL);
    EXPECT_EQ(server.getPopulation(), 1234);
    EXPECT_EQ(server.getKingdomStatus(), WorldServerData::Enemy);
    EXPECT_TRUE(server.isOpened());
    EXPECT_TRUE(server.isEnemy());
}

TEST(WorldServerDataTest, AnEntryWithOnlyItsIdIsAClosedProtectedKingdomWithoutAKing) {
    WorldServerData server;
    server.fromValueMap(fullEntry());
    // Keys that are absent go back to their defaults rather than keeping the earlier values: the
    // opened enemy kingdom Northreach becomes closed, protected and nameless.
    server.fromValueMap({{"id", 8}});
    EXPECT_EQ(server.getServerId(), 8);
    EXPECT_TRUE(server.isClosed());
    EXPECT_TRUE(server.isProtected());
    EXPECT_EQ(server.getServerName(), "");
    EXPECT_EQ(server.getKingAllianceId(), "");
    EXPECT_EQ(server.getKingAllianceName(), "");
    EXPECT_EQ(server.getKingAllianceShortName(), "");
    EXPECT_EQ(server.getKingUserId(), "");
    EXPECT_EQ(server.getKingUserNickname(), "");
    EXPECT_EQ(server.getActivateTime(), 0);
    EXPECT_EQ(server.getPopulation(), 0);
}

TEST(WorldServerDataTest, StatusesOutsideTheirTwoCodesAreNeither) {
    struct Case {
        int activate;
        int kingdom;
        bool opened, closed, protectedKingdom, enemy;
    };
    // Code 0 means closed and protected, 1 means opened and enemy. With 2 or -1 all four questions
    // answer false, so code must not take "not opened" to mean closed.
    const std::vector<Case> cases = {{0, 0, false, true, true, false},
                                     {1, 1, true, false, false, true},
                                     {2, 2, false, false, false, false},
                                     {-1, -1, false, false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.activate);
        WorldServerData server;
        server.fromValueMap({{"id", 1}, {"activate_status", c.activate}, {"kingdom_status", c.kingdom}});
        EXPECT_EQ(server.isOpened(), c.opened);
        EXPECT_EQ(server.isClosed(), c.closed);
        EXPECT_EQ(server.isProtected(), c.protectedKingdom);
        EXPECT_EQ(server.isEnemy(), c.enemy);
    }
}

TEST(WorldServerDataTest, WronglyTypedValuesReadAsTheirNumbersOrTexts) {
    struct Case {
        const char* name;
        ValueMap entry;
        int id;
        int population;
        int64_t activateTime;
        // The expected server name; the label of the case already uses the plain word.
        std::string name_;
    };
    // The ceiling for a population that doesn't fit: 5e12 reads as 2147483647 instead of wrapping.
    // At the other end, -40 reads as 0.
    constexpr int kTop = std::numeric_limits<int32_t>::max();
    const std::vector<Case> cases = {
        {"id as text", {{"id", "12"}}, 12, 0, 0, ""},
        {"negative population", {{"id", 1}, {"population", -40}}, 1, 0, 0, ""},
        {"population beyond 32 bits saturates", {{"id", 1}, {"population", 5e12}}, 1, kTop, 0, ""},
        {"population as text", {{"id", 1}, {"population", "77"}}, 1, 77, 0, ""},
        {"time as text", {{"id", 1}, {"activate_time", "1700000000001"}}, 1, 0, 1700000000001LL, ""},
        {"time as a list", {{"id", 1}, {"activate_time", ValueVector{Value(3)}}}, 1, 0, 0, ""},
        {"name as a number", {{"id", 1}, {"name", 5}}, 1, 0, 0, "5"},
        {"name as a map", {{"id", 1}, {"name", ValueMap{{"a", 1}}}}, 1, 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WorldServerData server;
        // Filling everything first gives the zeros and empty texts expected below their weight: a
        // population of 1234 or the name Northreach would show if an unreadable value were skipped
        // instead of overwritten.
        server.fromValueMap(fullEntry());
        server.fromValueMap(c.entry);
        EXPECT_EQ(server.getServerId(), c.id);
        EXPECT_EQ(server.getPopulation(), c.population);
        EXPECT_EQ(server.getActivateTime(), c.activateTime);
        EXPECT_EQ(server.getServerName(), c.name_);
    }
}

TEST(WorldServerDataTest, AKingIdHoldingANulIsRefused) {
    WorldServerData server;
    server.fromValueMap(fullEntry());
    // The explicit length 3 keeps the NUL and the x after it; built from the literal alone, the
    // string would end at "u". The whole id is refused: neither the shortened "u" nor the earlier
    // "u1" remains.
    server.fromValueMap({{"id", 7}, {"kingdom_uid", std::string("u\0x", 3)}});
    EXPECT_EQ(server.getKingUserId(), "");
}

}  // namespace
