/*
 * Feeds hand-built pushes to a KingdomWarData and reads the result back through its getters. The
 * two builders at the top supply a push with every field set and the elements of its title list.
 * Most tests load that full push first and then a smaller or damaged one, so an expected zero or
 * empty text proves that the old value was replaced and not merely never set. The later tests turn
 * to the title list on its own, to the status checks and to the comparison with the player's
 * alliance, which is read from a shared singleton.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "Constants/ValueMapUtils.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/World/KingdomWarData.h"
#include "base/Value.h"

namespace {
using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// Builds one element of a title list. The texts are derived from the uid, so "u3" gives "Nu3",
// "au3" and "Su3", and a mix-up between two holders or two fields shows at once. The blank at the
// start of " datetime" is part of the key and must stay: a record without it reads as having no
// grant time.
ValueMap title(int id, const std::string& uid) {
    return {{"kingdom_title", id}, {"uid", uid}, {"nickname", "N" + uid}, {"alliance_id", "a" + uid},
            {"alliance_shortname", "S" + uid}, {" datetime", 1700000000123LL}};
}

// The numbers at the top level all differ and none is zero, and no text is empty or used twice
// there. A getter that reads a neighbour's key, or a field that is left unset, therefore cannot
// pass by chance.
ValueMap fullPush() {
    return {{"kingdom_war_countdown", 3600},  {"alliance_id", "a9"},       {"alliance_shortname", "TAG"},
            {"alliance_name", "Kings"},       {"kingdom_uid", "u1"},       {"kingdom_nickname", "Rex"},
            {"kingdom_head", 4},              {"kingdom_headlines", "Hail"}, {"kingdom_vip_status", 1},
            {"kingdom_vip", 7},               {"kingdom_server_id", 12},  {"kingdom_x", 100},
            {"kingdom_y", 202},               {"starttime", 1700000000000LL}, {"endtime", 1700003600000LL},
            {"status", 3},                    {"banner1", 5},              {"banner2", 6},
            {"banner3", 8},                   {"server_id", 11},           {"next_starttime", 1700090000000LL},
            {"kingdom_title_list", ValueVector{Value(title(1, "u2")), Value(title(2, "u3"))}}};
}

TEST(KingdomWarDataTest, ANewRecordHoldsNothing) {
    KingdomWarData war;
    EXPECT_EQ(war.getCountdown(), 0);
    EXPECT_EQ(war.getKingUserId(), "");
    EXPECT_EQ(war.getStatus(), 0);
    EXPECT_EQ(war.getServerId(), 0);
    EXPECT_TRUE(war.getTitles().empty());
}

TEST(KingdomWarDataTest, ReadsEveryFieldAndTheTitlesOfThePush) {
    KingdomWarData war;
    war.fromValueMap(fullPush());
    EXPECT_EQ(war.getCountdown(), 3600);
    EXPECT_EQ(war.getKingAllianceId(), "a9");
    EXPECT_EQ(war.getKingAllianceShortName(), "TAG");
    EXPECT_EQ(war.getKingAllianceName(), "Kings");
    EXPECT_EQ(war.getKingUserId(), "u1");
    EXPECT_EQ(war.getKingUserNickname(), "Rex");
    EXPECT_EQ(war.getKingUserHead(), 4);
    EXPECT_EQ(war.getKingHeadline(), "Hail");
    EXPECT_EQ(war.getKingVipStatus(), 1);
    EXPECT_EQ(war.getKingVipLevel(), 7);
    EXPECT_EQ(war.getKingServerId(), 12);
    EXPECT_EQ(war.getKingX(), 100);
    EXPECT_EQ(war.getKingY(), 202);
    EXPECT_EQ(war.getStartTime(), 1700000000000LL);
    EXPECT_EQ(war.getEndTime(), 1700003600000LL);
    EXPECT_EQ(war.getStatus(), KingdomWarData::War);
    EXPECT_EQ(war.getKingAllianceFlagShape(), 5);
    EXPECT_EQ(war.getKingAllianceFlagColor(), 6);
    EXPECT_EQ(war.getKingAllianceFlagIcon(), 8);
    EXPECT_EQ(war.getServerId(), 11);
    EXPECT_EQ(war.getNextStartTime(), 1700090000000LL);
    // Asserted, not just expected, because at(2) below needs the entry to exist. The 2 is the
    // title id and not a position: the holder "u3" is the second element of the list, at index 1.
    ASSERT_EQ(war.getTitles().size(), 2u);
    const auto& holder = war.getTitles().at(2);
    EXPECT_EQ(holder->uid, "u3");
    EXPECT_EQ(holder->nickname, "Nu3");
    EXPECT_EQ(holder->allianceId, "au3");
    EXPECT_EQ(holder->allianceShortname, "Su3");
    EXPECT_EQ(holder->kingdomTitle, 2);
    EXPECT_EQ(holder->datetime, 1700000000123LL);
}

// A push is a complete record and not a set of changes. Whatever it leaves out goes back to zero
// or empty, and a missing title list clears the titles held so far.
TEST(KingdomWarDataTest, APushWithoutAKeyResetsItsFieldAndDropsTheTitles) {
    KingdomWarData war;
    war.fromValueMap(fullPush());
    // The one key given repeats the value already held, so server id 11 survives because it was
    // sent again.
    war.fromValueMap({{"server_id", 11}});
    EXPECT_EQ(war.getCountdown(), 0);
    EXPECT_EQ(war.getKingAllianceId(), "");
    EXPECT_EQ(war.getKingAllianceShortName(), "");
    EXPECT_EQ(war.getKingAllianceName(), "");
    EXPECT_EQ(war.getKingUserId(), "");
    EXPECT_EQ(war.getKingUserNickname(), "");
    EXPECT_EQ(war.getKingUserHead(), 0);
    EXPECT_EQ(war.getKingHeadline(), "");
    EXPECT_EQ(war.getKingVipStatus(), 0);
    EXPECT_EQ(war.getKingVipLevel(), 0);
    EXPECT_EQ(war.getKingServerId(), 0);
    EXPECT_EQ(war.getKingX(), 0);
    EXPECT_EQ(war.getKingY(), 0);
    EXPECT_EQ(war.getStartTime(), 0);
    EXPECT_EQ(war.getEndTime(), 0);
    EXPECT_EQ(war.getStatus(), 0);
    EXPECT_EQ(war.getKingAllianceFlagShape(), 0);
    EXPECT_EQ(war.getKingAllianceFlagColor(), 0);
    EXPECT_EQ(war.getKingAllianceFlagIcon(), 0);
    EXPECT_EQ(war.getServerId(), 11);
    EXPECT_EQ(war.getNextStartTime(), 0);
    EXPECT_TRUE(war.getTitles().empty());
}

// Values of the wrong type are converted where they can be and otherwise read as the default;
// reading them must not fail. Each case sends one key, so the other expected columns stay at zero
// or empty.
TEST(KingdomWarDataTest, WronglyTypedValuesReadAsTheirNumbersOrTexts) {
    struct Case {
        const char* name;
        ValueMap push;
        int64_t countdown;
        int64_t startTime;
        int vipLevel;
        std::string kingUserId;
        int kingX;
    };
    // A countdown of 1e12 stops at this limit, 2147483647, although the getter's result is
    // compared as 64 bits. Start times are not cut this way: 1700000000123 comes through whole.
    constexpr int kTop = std::numeric_limits<int32_t>::max();
    // Columns after the push: countdown, start time, VIP level, king's user id, x. The VIP level
    // has its own bounds, so -3 gives 0 and 1e12 gives kMaxServerLevel. A fraction loses its
    // decimals, 10.75 becoming 10. The id with a NUL is built with an explicit length of 3, as a
    // plain literal would end at the NUL and arrive as a valid "u".
    const std::vector<Case> cases = {
        {"negative countdown widened", {{"kingdom_war_countdown", -5}}, -5, 0, 0, "", 0},
        {"countdown as text", {{"kingdom_war_countdown", "-7"}}, -7, 0, 0, "", 0},
        {"countdown beyond 32 bits saturates", {{"kingdom_war_countdown", 1e12}}, kTop, 0, 0, "", 0},
        {"time as text", {{"starttime", "1700000000123"}}, 0, 1700000000123LL, 0, "", 0},
        {"time as a map", {{"starttime", ValueMap{{"a", 1}}}}, 0, 0, 0, "", 0},
        {"negative VIP level", {{"kingdom_vip", -3}}, 0, 0, 0, "", 0},
        {"huge VIP level held", {{"kingdom_vip", 1e12}}, 0, 0, kMaxServerLevel, "", 0},
        {"king id as a number", {{"kingdom_uid", 42}}, 0, 0, 0, "42", 0},
        {"king id holding a NUL refused", {{"kingdom_uid", std::string("u\0x", 3)}}, 0, 0, 0, "", 0},
        {"king id as a list", {{"kingdom_uid", ValueVector{Value(1)}}}, 0, 0, 0, "", 0},
        {"x as a fraction", {{"kingdom_x", 10.75}}, 0, 0, 0, "", 10},
        {"x as a word", {{"kingdom_x", "west"}}, 0, 0, 0, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KingdomWarData war;
        // With the full push loaded first, a refused value must overwrite what was there: x is 100
        // before the word "west" arrives and 0 after it.
        war.fromValueMap(fullPush());
        war.fromValueMap(c.push);
        EXPECT_EQ(war.getCountdown(), c.countdown);
        EXPECT_EQ(war.getStartTime(), c.startTime);
        EXPECT_EQ(war.getKingVipLevel(), c.vipLevel);
        EXPECT_EQ(war.getKingUserId(), c.kingUserId);
        EXPECT_EQ(war.getKingX(), c.kingX);
    }
}

TEST(KingdomWarDataTest, TitleListsKeepTheFirstHolderOfEachWholeNumberTitle) {
    // The same element with its grant time under the key without the blank. The 99 must not be
    // picked up, so the title is held with a time of 0.
    ValueMap noBlank = title(4, "u7");
    noBlank.erase(" datetime");
    noBlank["datetime"] = 99;
    ValueMap noTitle = title(5, "u8");
    noTitle.erase("kingdom_title");
    struct Case {
        const char* name;
        // A Value and not a ValueVector, so that a case can also pass a map where the list
        // belongs.
        Value list;
        // title id -> holder uid; the title 4 has no grant time
        std::vector<std::pair<int, std::string>> holders;
    };
    const std::vector<Case> cases = {
        {"same title twice", Value(ValueVector{Value(title(1, "u2")), Value(title(1, "u3"))}), {{1, "u2"}}},
        {"element without a title skipped", Value(ValueVector{Value(noTitle), Value(title(2, "u3"))}), {{2, "u3"}}},
        {"title id that is no number skipped",
         Value(ValueVector{Value(ValueMap{{"kingdom_title", "duke"}, {"uid", "u9"}}), Value(title(3, "u4"))}),
         {{3, "u4"}}},
        {"title id as a text number", Value(ValueVector{Value(ValueMap{{"kingdom_title", "6"}, {"uid", "u5"}})}),
         {{6, "u5"}}},
        {"elements that are no maps skipped", Value(ValueVector{Value(7), Value("x"), Value(title(2, "u6"))}),
         {{2, "u6"}}},
        {"grant time needs its blank", Value(ValueVector{Value(noBlank)}), {{4, "u7"}}},
        {"list that is no list", Value(ValueMap{{"1", Value(title(1, "u2"))}}), {}},
        {"empty list", Value(ValueVector{}), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KingdomWarData war;
        war.fromValueMap(fullPush());
        // The record already holds titles 1 and 2 from the full push. The new list replaces them
        // instead of adding to them, even when it is empty or is no list at all, which is why
        // those two cases expect no holders.
        war.addTitles({{"kingdom_title_list", c.list}});
        // An equal size together with the lookup of each expected id means that no other title is
        // left over.
        ASSERT_EQ(war.getTitles().size(), c.holders.size());
        for (const auto& [id, uid] : c.holders) {
            ASSERT_EQ(war.getTitles().count(id), 1u) << id;
            EXPECT_EQ(war.getTitles().at(id)->uid, uid);
        }
        // Title 4 occurs just in the case with the missing blank, so this check is passed over for
        // the others.
        if (war.getTitles().count(4) != 0) {
            EXPECT_EQ(war.getTitles().at(4)->datetime, 0);
        }
    }
}

TEST(KingdomWarDataTest, ANewTitleListLeavesAHeldTitleAsItWas) {
    KingdomWarData war;
    war.fromValueMap(fullPush());
    // Copies the pointer, not the holder. What it points to has to stay alive and unchanged once
    // the list is replaced: reading a new list creates new holders and does not write into the old
    // ones.
    const auto held = war.getTitles().at(1);
    war.addTitles({{"kingdom_title_list", ValueVector{Value(title(1, "u5"))}}});
    EXPECT_EQ(held->uid, "u2");
    EXPECT_EQ(war.getTitles().at(1)->uid, "u5");
    EXPECT_NE(war.getTitles().at(1), held);
}

// The two checks are no opposites: for 0, 1, 4 and -2 both are false, so code must not take "not
// at war" to mean peace.
TEST(KingdomWarDataTest, OnlyStatusTwoIsPeaceAndOnlyThreeIsWar) {
    struct Case {
        int status;
        bool peace;
        bool war;
    };
    for (const Case& c : std::vector<Case>{{0, false, false}, {1, false, false}, {2, true, false},
                                           {3, false, true}, {4, false, false}, {-2, false, false}}) {
        SCOPED_TRACE(c.status);
        KingdomWarData war;
        war.fromValueMap({{"status", c.status}});
        EXPECT_EQ(war.isPeace(), c.peace);
        EXPECT_EQ(war.isWar(), c.war);
    }
}

// Equal ids are not enough: two empty ids match as texts but mean that nobody is in an alliance,
// so the answer is no. The comparison is case-sensitive.
TEST(KingdomWarDataTest, AFriendBelongsToTheKingsAlliance) {
    struct Case {
        const char* name;
        std::string kingAlliance;
        std::string playerAlliance;
        bool friendly;
    };
    const std::vector<Case> cases = {
        {"neither in an alliance", "", "", false},
        {"king without an alliance", "", "a1", false},
        {"player without an alliance", "a1", "", false},
        {"same alliance", "a1", "a1", true},
        {"other alliance", "a1", "a2", false},
        {"ids compared as texts", "a1", "A1", false},
    };
    // isFriend takes no argument and finds the player's alliance in this singleton, so the id has
    // to be set before the call. The object outlives the test, and the last case leaves "A1" in
    // it, hence the reset at the end.
    AllianceDataManager* alliances = AllianceDataManager::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        alliances->setAllianceId(c.playerAlliance);
        KingdomWarData war;
        war.fromValueMap({{"alliance_id", c.kingAlliance}});
        EXPECT_EQ(war.isFriend(), c.friendly);
    }
    alliances->resetAllData();
}

}  // namespace
