/*
 * Checks how event records read the server's maps: which fields fall back to a default when a
 * later map omits them, and which lists survive. Each test fills a record through fromValueMap or
 * a setter and reads it back through its getters. The EventInfoData tests share a fixture with a
 * pinned clock, because the countdown and the kingdom check compare the end time with the current
 * time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Config/Event/ScoreDesc.h"
#include "Data/Event/EventHistoryData.h"
#include "Data/Event/EventInfoData.h"
#include "Data/Event/EventMemberScore.h"
#include "Data/GameUser.h"
#include "base/Value.h"
#include "core/Clock.h"

namespace {
using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// Leaves "max" out, so a reader of this reward has to fall back to 0 for it.
ValueMap rankReward(int min) { return {{"reward_content", ValueMap{{"wood", 100}}}, {"min", min}}; }

TEST(EventHistoryDataTest, KeepsTimesAsSentAndListsUntilTheyComeAgain) {
    EventHistoryData history;
    // The text "x" between two maps is dropped, so {"k", 2} moves up to index 1. Of the three rank
    // rewards only the first holds a map under "reward_content"; the one without that key and the
    // one with text there are skipped.
    history.fromValueMap({{"id", 3}, {"starttime", 7}, {"lvl", "5-10"},
                          {"kingdom_rank_data", ValueVector{Value(ValueMap{{"k", 1}}), Value("x"), Value(ValueMap{{"k", 2}})}},
                          {"rank_data", ValueVector{Value(ValueMap{{"r", 1}})}},
                          {"rank_reward_contents", ValueVector{Value(rankReward(4)), Value(ValueMap{{"min", 1}}),
                                                               Value(ValueMap{{"reward_content", "text"}})}}});
    // Kept as sent; EventInfoData turns the same 7 into 7000.
    EXPECT_EQ(history.getStartTime(), 7);
    EXPECT_EQ(history.getLevel(), "5-10");
    ASSERT_EQ(history.getKingdomDatas().size(), 2u);
    EXPECT_EQ(history.getKingdomDatas()[1], (ValueMap{{"k", 2}}));
    ASSERT_EQ(history.getRankRewardContents().size(), 1u);
    EXPECT_EQ(history.getRankRewardContents()[0]->getMin(), 4);
    EXPECT_EQ(history.getRankRewardContents()[0]->getMax(), 0);
    EXPECT_NE(history.getRankRewardContents()[0]->getReward(), nullptr);

    // An empty list clears, while a value of another type under a list's key counts as not sent.
    // So "rank_data" keeps its one entry, just like the absent "rank_reward_contents". The id is
    // no list and falls back to 0.
    history.fromValueMap({{"kingdom_rank_data", ValueVector{}}, {"rank_data", "not a list"}});
    EXPECT_EQ(history.getId(), 0);
    EXPECT_TRUE(history.getKingdomDatas().empty());
    EXPECT_EQ(history.getRankDatas().size(), 1u);
    EXPECT_EQ(history.getRankRewardContents().size(), 1u);
}

TEST(EventMemberScoreTest, EveryFieldIsRewritten) {
    EventMemberScore row;
    // The id comes as a number and is held as text. The score is above 2147483647, so a 32-bit
    // field would not hold it.
    row.fromValueMap({{"id", 12345}, {"score", Value(9000000000LL)}, {"nickname", "Ann"}, {"world_server_id", 2}});
    EXPECT_EQ(row.id, "12345");
    EXPECT_EQ(row.score, 9000000000LL);
    // Reading into the same row shows that omitted fields are reset and do not keep the previous
    // member's values.
    row.fromValueMap({{"nickname", "Bob"}});
    EXPECT_EQ(row.id, "");
    EXPECT_EQ(row.score, 0);
    EXPECT_EQ(row.worldServerId, 0);
}

class EventInfoDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The clock is pinned before now is read, and the server offset is zeroed, so the time a
        // record reads later in the test equals now exactly.
        engine::Clock::useManualClock(10000000);
        GameUser::getInstance()->setTimeDiff(0);
        now = GameUser::correctedNow();
    }
    // The clock is shared by the whole process; without this the pinned time would reach the tests
    // that run afterwards.
    void TearDown() override { engine::Clock::useSystemClock(); }
    int64_t now = 0;
};

TEST_F(EventInfoDataTest, ScalarsAreRewrittenAndListsKeptUntilTheyCome) {
    EventInfoData event;
    // Elements of the wrong kind are dropped one by one: the 3 among the rewards, the 4 among the
    // scores and the rank reward without "reward_content". The kingdom "7" is text but still reads
    // as a number.
    event.fromValueMap({{"event_id", 5}, {"type", 2}, {"starttime", 7}, {"my_score", Value(8000000000LL)},
                        {"kingdoms", ValueVector{Value(5), Value("7")}},
                        {"target_score", ValueVector{Value(100), Value(Value(9000000000LL))}},
                        {"reward_contents", ValueVector{Value(ValueMap{{"gold", 1}}), Value(3)}},
                        {"rank_reward_contents", ValueVector{Value(rankReward(1)), Value(ValueMap{{"max", 2}}),
                                                             Value(rankReward(3))}},
                        {"scores", ValueVector{Value(4), Value(ValueMap{{"id", 1}, {"type", 11}})}}});
    EXPECT_EQ(event.getStartTime(), 7000);
    EXPECT_EQ(event.getMyScore(), 8000000000LL);
    EXPECT_EQ(event.getKingdoms(), (std::vector<int>{5, 7}));
    EXPECT_EQ(event.getTargetScores(), (std::vector<int64_t>{100, 9000000000LL}));
    EXPECT_EQ(event.getRewardContents().size(), 1u);
    EXPECT_EQ(event.getRankRewardContents().size(), 2u);
    EXPECT_EQ(event.getScoreDescs().size(), 1u);

    // An omitted status becomes -1, not 0, and text under "kingdoms" leaves the list alone. Only a
    // real list, even an empty one, replaces it.
    event.fromValueMap({{"type", 2}, {"kingdoms", "not a list"}});
    EXPECT_EQ(event.getStatus(), -1);
    EXPECT_EQ(event.getEventId(), 0);
    EXPECT_EQ(event.getKingdoms(), (std::vector<int>{5, 7}));
    event.fromValueMap({{"kingdoms", ValueVector{}}});
    EXPECT_TRUE(event.getKingdoms().empty());
}

TEST_F(EventInfoDataTest, MembersComeByScoreThenByName) {
    EventInfoData event;
    auto member = [](const char* name, int score) {
        return Value(ValueMap{{"nickname", name}, {"score", score}});
    };
    // Higher scores come first. Ann and ann tie at 80 and are ordered by character code, 'A' (65)
    // before 'a' (97), although ann was sent first; keeping the sent order would fail here.
    event.fromValueMap({{"alliance_member_score",
                         ValueVector{member("bob", 50), member("ann", 80), Value("x"), member("Ann", 80)}}});
    std::vector<std::string> order;
    for (const EventMemberScore& row : event.getMemberScores()) order.push_back(row.nickname);
    EXPECT_EQ(order, (std::vector<std::string>{"Ann", "ann", "bob"}));
}

TEST_F(EventInfoDataTest, TheCountdownRunsInStatesTwoAndThree) {
    // The countdown is the remaining time divided by 1000 and cut toward zero: 90500 gives 90,
    // -500 gives 0 and -1500 gives -1, so it can be negative. States 1 and -1 give 0 although the
    // end is still ahead.
    struct Case {
        int status;
        int64_t endFromNow;
        int countdown;
    } cases[] = {{2, 90500, 90}, {3, 90500, 90}, {2, -500, 0}, {2, -1500, -1}, {1, 90500, 0}, {-1, 90500, 0}};
    for (const Case& c : cases) {
        EventInfoData event;
        event.setStatus(c.status);
        event.setEndTime(now + c.endFromNow);
        EXPECT_EQ(event.getCountdownTime(), c.countdown) << c.status << " " << c.endFromNow;
    }
}

TEST_F(EventInfoDataTest, AKingdomKillingEventTargetsItsKingdomsWhileItRuns) {
    auto killing = [this](int type, int status, int scoreType, int64_t endFromNow) {
        EventInfoData event;
        event.fromValueMap({{"type", type}, {"status", status},
                            {"scores", ValueVector{Value(ValueMap{{"id", 1}, {"type", scoreType}})}},
                            {"kingdoms", ValueVector{Value(5), Value(7)}}});
        // Set after the map is read, since the map has no end time and reading rewrites omitted
        // scalars.
        event.setEndTime(now + endFromNow);
        return event;
    };
    // An end exactly at now still counts as running. The calls below spoil the match in turn:
    // kingdom 6 is not listed, score type 4 does not qualify, the end is one unit past, the type
    // is 2, the status is 2.
    EXPECT_TRUE(killing(3, 3, 12, 0).isKillingEventTargetKingdom(7));
    EXPECT_FALSE(killing(3, 3, 12, 1000).isKillingEventTargetKingdom(6));
    EXPECT_FALSE(killing(3, 3, 4, 1000).isKillingEventTargetKingdom(7));
    EXPECT_FALSE(killing(3, 3, 11, -1).isKillingEventTargetKingdom(7));
    EXPECT_FALSE(killing(2, 3, 11, 1000).isKillingEventTargetKingdom(7));
    EXPECT_FALSE(killing(3, 2, 11, 1000).isKillingEventTargetKingdom(7));
    EXPECT_FALSE(EventInfoData().isKingdomKillingEvent());
}

}  // namespace
