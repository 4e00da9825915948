/*
 * Checks the status rows and the rule that decides whether applying a status replaces a running
 * buff. A buff's type is the id of a status row, and the rule compares the first effect id of that
 * row with the first one of the applied status. Buffs that have ended do not count, so the fixture
 * fixes the clock and the server time difference before it loads the rows. Tests then add buffs
 * through runBuff and ask canReplaceCityBuffStatus.
 */
#include <gtest/gtest.h>

#include "TableReset.h"

#include <vector>

#include "Config/Effect/StatusConfig.h"
#include "Data/Effect/EffectDataManager.h"
#include "Data/GameUser.h"
#include "core/Clock.h"
#include "../OneTable.h"

namespace {
constexpr int64_t kNowMs = 1700000000000LL;

class StatusConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Clock::useManualClock(kNowMs);
        // The server clock runs three seconds behind the fixed one. An end time of serverNow() + 1
        // therefore lies in the past of the local clock, and a check against the wrong clock would
        // fail the tests.
        GameUser::getInstance()->setTimeDiff(-3000);
        ASSERT_TRUE(one_table::read(StatusConfig::TABLE_NAME, {
            {{"id", "101"}, {"type", "1"}, {"time", "3600"}, {"overlay", "1"}, {"effect", "500|600"}},
            {{"id", "102"}, {"overlay", "2"}, {"effect", "500"}},
            {{"id", "103"}, {"effect", "700|500"}},
            {{"id", "104"}},
            {{"id", "105"}},
        }));
        StatusConfig::loadStatusConfig();
    }
    void TearDown() override { emptyTablesAtTheEngineReset(); }

    // A running buff of the given type; its end time is in milliseconds of the server clock.
    static void runBuff(int id, int type, int64_t endMs) {
        EffectDataManager::getInstance()->addCityBuffData({{"id", id}, {"buff_type", type}});
        EffectDataManager::getInstance()->getCityBuffData(id)->setEndTime(endMs);
    }
    static int64_t serverNow() { return kNowMs - 3000; }
};
}  // namespace

TEST_F(StatusConfigTest, ARowReadsItsFieldsAndEffectIds) {
    const auto status = StatusConfig::getStatusConfig(101);
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->getType(), 1);
    EXPECT_EQ(status->getTime(), 3600);
    EXPECT_EQ(status->getOverlay(), 1);
    EXPECT_EQ(status->getEffect(), "500|600");
    EXPECT_EQ(status->getEffectIds(), (std::vector<int>{500, 600}));
    EXPECT_FALSE(status->isAccumulatedStatus());
    // Overlay 2 makes a status accumulate, while overlay 1 does not. Such a status never replaces
    // a buff, even one with the same effect.
    EXPECT_TRUE(StatusConfig::getStatusConfig(102)->isAccumulatedStatus());
    EXPECT_EQ(StatusConfig::getStatusConfig(104)->getEffectIds(), std::vector<int>{0});
    EXPECT_EQ(StatusConfig::getStatusConfig(1), nullptr);

    // The row held for an id wins over a later push, so the effect text stays as loaded.
    StatusConfig::addStatusConfig({{"id", 101}, {"effect", "9"}});
    EXPECT_EQ(StatusConfig::getStatusConfig(101)->getEffect(), "500|600");
}

TEST_F(StatusConfigTest, ReplacementNeedsARunningBuffWithTheSameFirstEffect) {
    const struct {
        int applied;
        int runningType;
        int64_t endMs;
        bool replaces;
    } cases[] = {
        {101, 101, serverNow() + 1, true},    // the same status
        {101, 101, serverNow(), false},       // ended exactly now
        {101, 102, serverNow() + 1, true},    // 102's first effect is 500 too
        {102, 101, serverNow() + 1, false},   // an accumulating status never replaces
        {101, 103, serverNow() + 1, false},   // 500 is only 103's second effect
        {101, 999, serverNow() + 1, false},   // a buff type without a row
        {104, 105, serverNow() + 1, true},    // both without effects: [0] and [0]
        {101, 104, serverNow() + 60000, false},
    };
    for (const auto& c : cases) {
        // Clears the buff of the case before, which could otherwise still be running and match.
        EffectDataManager::getInstance()->resetAllData();
        runBuff(1, c.runningType, c.endMs);
        EXPECT_EQ(StatusConfig::getStatusConfig(c.applied)->canReplaceCityBuffStatus(), c.replaces)
            << c.applied << " over " << c.runningType;
    }
}

TEST_F(StatusConfigTest, NoBuffsOrNoTableMeanNoReplacement) {
    EXPECT_FALSE(StatusConfig::getStatusConfig(101)->canReplaceCityBuffStatus());

    runBuff(1, 999, serverNow() + 1);
    // Buff 1 has a type without a status row. The search must pass over it and go on to buff 2,
    // whose status shares effect 500.
    runBuff(2, 101, serverNow() + 1);  // a later buff in id order still counts
    EXPECT_TRUE(StatusConfig::getStatusConfig(101)->canReplaceCityBuffStatus());

    // Built here and not fetched from the table, so that it can still be asked after the reset.
    StatusConfig status;
    status.fromValueMap({{"id", 7}, {"effect", "500"}});
    resetTablesWithTheEngine();
    EXPECT_FALSE(status.canReplaceCityBuffStatus());
}

TEST_F(StatusConfigTest, AnEmptyEffectListNeverMatches) {
    runBuff(1, 101, serverNow() + 1);
    StatusConfig status;
    // Set directly, because reading a row cannot give an empty list: an empty text becomes a
    // single 0, and two such lists do match each other. With no first effect there is nothing to
    // compare.
    status.setEffectIds({});
    EXPECT_FALSE(status.canReplaceCityBuffStatus());
    status.setEffectIds({500});
    EXPECT_TRUE(status.canReplaceCityBuffStatus());
}
