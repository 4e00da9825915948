/*
 * Checks what a MarchQueue tells the world map to show: names, description text, icon, drawing
 * flags, footprint colour and the ids of its sprites. The expected results stand in tables that
 * loops run through, with the failing row named in the message. Several answers depend on the
 * march and also on who the player is and which alliance the player is in, both held in
 * singletons. The fixture therefore sets the player to "me" before a test and clears both ids
 * afterwards, and a test that needs another player or alliance sets it before it asks the march.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Constants/ui/ui.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/GameUser.h"
#include "Data/World/MarchQueue.h"
#include "base/Value.h"

namespace {

class MarchQueuePresentationTest : public ::testing::Test {
protected:
    void SetUp() override { GameUser::getInstance()->setId("me"); }
    // The singletons outlive a test. Without this, an alliance id of "A1" left by one test would
    // make a march with that id a friend at the very start of the next.
    void TearDown() override {
        AllianceDataManager::getInstance()->setAllianceId("");
        GameUser::getInstance()->setId("");
    }
    // Tries the march types 0 to 45 on one march and collects those for which the given flag is
    // true. No other field is set, so the result depends on the type alone. The tables below stop
    // at 43, so a flag that became true for 44 or 45 would fail the comparison.
    static std::set<int> kindsWhere(bool (MarchQueue::*test)() const) {
        std::set<int> kinds;
        MarchQueue march;
        for (int type = 0; type <= 45; ++type) {
            march.setMarchType(type);
            if ((march.*test)()) kinds.insert(type);
        }
        return kinds;
    }
    // Both ends are included and the numbers are added to a copy of the extra ones: range(1, 12,
    // {14, 15}) gives 1 to 12, 14 and 15, leaving 13 out. With from above to, only the extras come
    // back.
    static std::set<int> range(int from, int to, std::set<int> more = {}) {
        for (int k = from; k <= to; ++k) more.insert(k);
        return more;
    }
};

TEST_F(MarchQueuePresentationTest, TheViewNameCarriesTheTagAndTheStartTile) {
    MarchQueue march;
    march.fromValueMap({{"id", 1}, {"uid", "u"}, {"nickname", "Rex"}, {"alliance_shortname", "AB"}, {"startX", 10},
                        {"startY", 20}});
    EXPECT_EQ(march.getViewName(), "[AB] Rex");
    EXPECT_EQ(march.getViewNameAndCoordinate(), "[AB] Rex (10, 20)");
    // With an empty tag the brackets and the blank behind them go too, so the name is "Rex" and
    // not "[] Rex".
    march.setAllianceShortName("");
    EXPECT_EQ(march.getViewName(), "Rex");
    EXPECT_EQ(march.getViewNameAndCoordinate(), "Rex (10, 20)");
}

TEST_F(MarchQueuePresentationTest, OnlyAMarchOnItsWayHasADescriptionAndAScoutHasItsOwn) {
    MarchQueue march;
    march.setNickname("Rex");
    // A null key stands for a type that must give an empty description. Types 27 and 6 share one
    // text, and 3, 4 and 24 share the other.
    const struct {
        int type;
        const char* key;
    } cases[] = {{13, nullptr}, {5, nullptr}, {11, nullptr}, {27, "100018"}, {6, "100018"}, {3, "100019"},
                 {4, "100019"}, {24, "100019"}};
    for (const auto& c : cases) {
        march.setMarchType(c.type);
        // The march has no tag and no start tile was set, hence "Rex (0, 0)". The expected text
        // goes through the same lookup as the march's, so the test does not depend on the wording
        // of the text.
        const std::string expected = c.key ? ui_get_string_with_arg_1(c.key, "Rex (0, 0)") : "";
        EXPECT_EQ(march.getViewDesc(), expected) << c.type;
    }
}

TEST_F(MarchQueuePresentationTest, EachKindHasItsIcon) {
    // One icon and the kinds that share it; generic is the second half of the pair that
    // getMarchIcon returns.
    struct Case {
        std::set<int> kinds;
        const char* icon;
        bool generic;
    };
    // The sets cover 0 to 43 except 5. The gathering kind is checked on its own below, because its
    // icon needs the target tile as well as the march type.
    const std::vector<Case> cases = {
        {{0, 22, 38, 30}, "icon_ui_queue4", true},
        {{1}, "icon_ui_queue4a", true},
        {{2, 4, 24, 29, 31}, "icon_3080000", false},
        {{3}, "icon_4007", false},
        {{6, 27, 28, 43}, "icon_2020000", false},
        {{7, 8, 9, 10, 12, 14, 20, 23, 25, 26, 37, 41, 42}, "icon_tip3", false},
        {{11, 39}, "icon_2020300", false},
        {{13}, "icon_ui_queue4e", true},
        {{15, 32}, "icon_1000060", false},
        {{16, 17, 33, 34}, "icon_autoquest_5", false},
        {{18, 19, 35, 36}, "icon_2020400", false},
        {{21, 40}, "icon_3080100", false},
    };
    MarchQueue march;
    for (const Case& c : cases) {
        for (int kind : c.kinds) {
            march.setMarchType(kind);
            EXPECT_EQ(march.getMarchIcon(), std::make_pair(std::string(c.icon), c.generic)) << kind;
        }
    }
    // Gathering shows the resource of its tile.
    const std::vector<std::pair<int, std::pair<std::string, bool>>> gathering = {
        {4, {"icon_2000700", false}}, {5, {"icon_2000800", false}},   {6, {"icon_2000900", false}},
        {7, {"icon_2001200", false}}, {8, {"icon_2001100", false}},   {9, {"icon_2001200", false}},
        {2, {"icon_ui_queue4c", true}}, {0, {"icon_ui_queue4c", true}},
    };
    // The type stays fixed from here on and only the target's map type changes. Types 7 and 9
    // share an icon, while 2 and 0 both give the generic "icon_ui_queue4c".
    march.setMarchType(MarchQueue::Gathering);
    for (const auto& [mapType, icon] : gathering) {
        march.setTargetMapType(mapType);
        EXPECT_EQ(march.getMarchIcon(), icon) << mapType;
    }
}

TEST_F(MarchQueuePresentationTest, TheMapDrawsEachKindAsItsFlagsSay) {
    // The flags are independent of each other, so none can be derived from another: type 3 leaves
    // a footprint but is not shown as a march, and type 19 is shown as a march without a
    // footprint.
    EXPECT_EQ(kindsWhere(&MarchQueue::canShowFootprint),
              (std::set<int>{1, 2, 3, 4, 7, 8, 10, 11, 12, 14, 15, 18, 20, 22, 23, 24, 25, 26, 29, 31, 32, 35, 37,
                             39, 41, 42}));
    EXPECT_EQ(kindsWhere(&MarchQueue::canShowMarch),
              (std::set<int>{1, 2, 4, 7, 8, 11, 12, 14, 15, 18, 19, 20, 24, 25, 26, 29, 31, 32, 35, 36, 37, 39, 41,
                             42}));
    EXPECT_EQ(kindsWhere(&MarchQueue::canShowProgress),
              range(1, 12, {14, 15, 18, 19, 20, 22, 23, 24, 25, 26, 27, 28, 29, 31, 32, 35, 36, 37, 39, 41, 42, 43}));
    // Differs from the progress set in six types: 16, 17, 33 and 34 can be completed without
    // showing progress, while 19 and 36 show progress but cannot be completed.
    EXPECT_EQ(kindsWhere(&MarchQueue::canUserComplete),
              range(1, 12, {14, 15, 16, 17, 18, 20, 22, 23, 24, 25, 26, 27, 28, 29, 31, 32, 33, 34, 35, 37, 39, 41,
                            42, 43}));
}

TEST_F(MarchQueuePresentationTest, TheFootprintColourSaysWhoseMarchItIsAndWhetherItComesForThePlayer) {
    AllianceDataManager::getInstance()->setAllianceId("A1");
    // The order of the checks shows in the rows. The first march has the player's alliance id too,
    // yet gets the colour of an own march. Red needs both an attack and the player as its target:
    // type 7 towards "me" and type 4 towards "u9" both fall back to the common colour of
    // strangers.
    const struct {
        const char* name;
        const char* uid;
        const char* aid;
        int type;
        const char* target;
        MarchQueue::Color color;
    } cases[] = {
        {"own", "me", "A1", 4, "me", {100, 220, 255}},
        {"ally's", "u2", "A1", 4, "me", {120, 250, 170}},
        {"attacking the player", "u3", "B2", 4, "me", {255, 0, 0}},
        {"returning from the player", "u3", "B2", 7, "me", {250, 160, 100}},
        {"attacking another", "u3", "B2", 4, "u9", {250, 160, 100}},
        {"without alliance ids", "u3", "", 2, "u9", {250, 160, 100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MarchQueue march;
        march.fromValueMap({{"id", 1}, {"uid", c.uid}, {"aid", c.aid}, {"march_type", c.type}, {"target_uid", c.target}});
        EXPECT_EQ(march.getFootprintColor(), c.color);
    }
}

TEST_F(MarchQueuePresentationTest, AFriendSharesThePlayersAllianceId) {
    MarchQueue march;
    march.setAID("A1");
    // The march has an alliance id here but the player has none yet, so this relies on the empty
    // id that the fixture leaves behind.
    EXPECT_FALSE(march.isFriend());
    AllianceDataManager::getInstance()->setAllianceId("A1");
    EXPECT_TRUE(march.isFriend());
    // The player is still in "A1", so a march without an alliance id must not count as a friend.
    march.setAID("");
    EXPECT_FALSE(march.isFriend());
    march.setAID("B2");
    EXPECT_FALSE(march.isFriend());
}

TEST_F(MarchQueuePresentationTest, AnOddHeadIsMaleAndANegativeOneIsNot) {
    MarchQueue march;
    // In C++ -3 % 2 is -1 and not 1, so a remainder compared with 1 leaves -3 out, whereas a test
    // of the lowest bit would take it in.
    for (const auto& [head, male] : std::vector<std::pair<int, bool>>{{3, true}, {4, false}, {-3, false}, {0, false}}) {
        march.setHead(head);
        EXPECT_EQ(march.isGeneralMale(), male) << head;
        EXPECT_EQ(march.isGeneralFemale(), !male) << head;
    }
}

TEST_F(MarchQueuePresentationTest, TheSpriteIdsNameTheMarchAndTheTrailItsSpeed) {
    GameUser::getInstance()->setId("abc");
    MarchQueue march;
    march.fromValueMap({{"id", 7}, {"uid", "abc"}, {"march_type", 4}, {"from_server", 1}, {"startX", 10},
                        {"startY", 20}, {"to_server", 1}, {"endX", 30}, {"endY", 40}, {"nickname", "Rex"},
                        {"starttime", 1000}, {"endtime", 601000}});
    // The pieces are owner, queue id, type, own flag, friend flag, start server and tile, end
    // server and tile, tag and nickname. The empty tag leaves the two underscores before "Rex".
    EXPECT_EQ(march.getAnimationSpriteId(), "abc_7_4_1_0_1_10_20_1_30_40__Rex");
    // The trail's id is the sprite's id with the speed behind it, to three decimals; a march
    // without a speed-up runs at 1.000.
    EXPECT_EQ(march.getFootprintSpriteId(), "abc_7_4_1_0_1_10_20_1_30_40__Rex_1.000");

    // A speed-up changes the trail's id but not the sprite's; an ally's march
    // says so in both.
    march.setBoostInfo([] {
        BoostInfo boost;
        boost.setStartTime(1000);
        boost.setEndTime(601000);
        // Of the span of 600000 from start to end, 300000 are taken off at the start. That leaves
        // 300000 for the same way, so the speed is 600000 / 300000 = 2.000.
        boost.setContent({{1000, 300000}});
        return boost;
    }());
    EXPECT_EQ(march.getAnimationSpriteId(), "abc_7_4_1_0_1_10_20_1_30_40__Rex");
    EXPECT_EQ(march.getFootprintSpriteId(), "abc_7_4_1_0_1_10_20_1_30_40__Rex_2.000");
    // The owner is no longer the player, so the own flag falls to 0, and the shared alliance id
    // raises the friend flag to 1.
    GameUser::getInstance()->setId("me");
    AllianceDataManager::getInstance()->setAllianceId("A1");
    march.setAID("A1");
    march.setAllianceShortName("AB");
    EXPECT_EQ(march.getAnimationSpriteId(), "abc_7_4_0_1_1_10_20_1_30_40_AB_Rex");
}

// The ids are made once and kept: every thing they read, changed after they
// were made, gives both ids again, and the checks agree with them.
TEST_F(MarchQueuePresentationTest, TheSpriteIdsFollowEveryChangeOfWhatTheyRead) {
    const engine::ValueMap record{{"id", 7},       {"uid", "abc"},     {"march_type", 4}, {"from_server", 1},
                                  {"startX", 10},  {"startY", 20},     {"to_server", 1},  {"endX", 30},
                                  {"endY", 40},    {"nickname", "Rex"}, {"aid", "A1"},    {"alliance_shortname", "AB"},
                                  {"starttime", 1000}, {"endtime", 601000}};
    const struct {
        const char* what;
        // A plain function pointer, so the lambdas cannot capture anything; the last two rows
        // change the singletons and leave the march alone.
        void (*change)(MarchQueue&);
        const char* sprite;
    } cases[] = {
        {"unchanged", [](MarchQueue&) {}, "abc_7_4_0_0_1_10_20_1_30_40_AB_Rex"},
        {"queue id", [](MarchQueue& q) { q.setId(8); }, "abc_8_4_0_0_1_10_20_1_30_40_AB_Rex"},
        {"owner", [](MarchQueue& q) { q.setUID("abd"); }, "abd_7_4_0_0_1_10_20_1_30_40_AB_Rex"},
        {"type", [](MarchQueue& q) { q.setMarchType(7); }, "abc_7_7_0_0_1_10_20_1_30_40_AB_Rex"},
        {"start server", [](MarchQueue& q) { q.setStartServerId(2); }, "abc_7_4_0_0_2_10_20_1_30_40_AB_Rex"},
        {"start x", [](MarchQueue& q) { q.setStartX(11); }, "abc_7_4_0_0_1_11_20_1_30_40_AB_Rex"},
        {"start y", [](MarchQueue& q) { q.setStartY(21); }, "abc_7_4_0_0_1_10_21_1_30_40_AB_Rex"},
        {"end server", [](MarchQueue& q) { q.setEndServerId(3); }, "abc_7_4_0_0_1_10_20_3_30_40_AB_Rex"},
        {"end x", [](MarchQueue& q) { q.setEndX(31); }, "abc_7_4_0_0_1_10_20_1_31_40_AB_Rex"},
        {"end y", [](MarchQueue& q) { q.setEndY(41); }, "abc_7_4_0_0_1_10_20_1_30_41_AB_Rex"},
        {"tag", [](MarchQueue& q) { q.setAllianceShortName("CD"); }, "abc_7_4_0_0_1_10_20_1_30_40_CD_Rex"},
        {"nickname", [](MarchQueue& q) { q.setNickname("Max"); }, "abc_7_4_0_0_1_10_20_1_30_40_AB_Max"},
        {"re-read", [](MarchQueue& q) { engine::ValueMap r{{"id", 7}, {"uid", "abc"}, {"march_type", 4},
                                                           {"from_server", 1}, {"startX", 12}, {"startY", 20},
                                                           {"to_server", 1}, {"endX", 30}, {"endY", 40},
                                                           {"nickname", "Rex"}, {"aid", "A1"},
                                                           {"alliance_shortname", "AB"}};
                                        // This record has no start or end time. The march keeps
                                        // the times it had, so the trail's speed stays at 1.000.
                                        q.fromValueMap(r); },
         "abc_7_4_0_0_1_12_20_1_30_40_AB_Rex"},
        {"the player", [](MarchQueue&) { GameUser::getInstance()->setId("abc"); }, "abc_7_4_1_0_1_10_20_1_30_40_AB_Rex"},
        {"the player's alliance", [](MarchQueue&) { AllianceDataManager::getInstance()->setAllianceId("A1"); },
         "abc_7_4_0_1_1_10_20_1_30_40_AB_Rex"},
    };
    for (const auto& c : cases) {
        // The last rows change the player and the alliance, so each row starts by setting both
        // back.
        GameUser::getInstance()->setId("me");
        AllianceDataManager::getInstance()->setAllianceId("");
        MarchQueue march;
        march.fromValueMap(record);
        // Both ids have to be asked for before the change. Otherwise nothing would be kept yet and
        // an id gone stale could not show.
        const std::string before = march.getAnimationSpriteId();
        ASSERT_EQ(march.getFootprintSpriteId(), before + "_1.000");
        c.change(march);
        EXPECT_EQ(march.getAnimationSpriteId(), c.sprite) << c.what;
        EXPECT_EQ(march.getFootprintSpriteId(), std::string(c.sprite) + "_1.000") << c.what;
        EXPECT_TRUE(march.hasAnimationSpriteId(c.sprite)) << c.what;
        EXPECT_TRUE(march.hasFootprintSpriteId(std::string(c.sprite) + "_1.000")) << c.what;
        // The unchanged row is left out, since there the former id is still the right one.
        if (c.sprite != before) {
            EXPECT_FALSE(march.hasAnimationSpriteId(before)) << c.what;
            EXPECT_FALSE(march.hasFootprintSpriteId(before + "_1.000")) << c.what;
        }
        // The sprite's id is only the beginning of the trail's id, and a match of the beginning
        // must not be enough.
        EXPECT_FALSE(march.hasFootprintSpriteId(c.sprite)) << c.what;
    }
}

}  // namespace
