// The gold-store deposit's state against server seconds, and the online
// prize's times, status and reward item.
#include <gtest/gtest.h>

#include "Data/GameUser.h"
#include "Data/User/GoldStoreDepositData.h"
#include "Data/User/OnlinePrizeData.h"
#include "base/Value.h"
#include "core/Clock.h"

namespace {

using engine::Value;
using engine::ValueMap;

// The manual clock and the player's time difference are shared by the whole process, so teardown
// puts both back. Otherwise a later test would go on reading a moved time.
class SideRecordsTest : public ::testing::Test {
protected:
    void TearDown() override {
        engine::Clock::useSystemClock();
        GameUser::getInstance()->setTimeDiff(0);
    }
};

}  // namespace

TEST_F(SideRecordsTest, ARunningDepositTurnsFinishedWhenItsEndSecondPasses) {
    engine::Clock::useManualClock(1000000200);  // 1,000,000.2 s on the device
    GoldStoreDepositData deposit;
    deposit.fromValueMap({{"id", Value("d1")}, {"status", Value(1)}, {"endtime", Value(1000001)}, {"diamond", Value(50)}});
    EXPECT_TRUE(deposit.isProcessing());
    EXPECT_FALSE(deposit.isFinished());
    // The device now reads 1,000,002.2 s, past the end second. The stored status is still 1
    // afterwards: finished is worked out from the clock on each call and not written back.
    engine::Clock::advance(2000);
    EXPECT_FALSE(deposit.isProcessing());
    EXPECT_TRUE(deposit.isFinished());
    EXPECT_EQ(deposit.getStatus(), 1);

    // The server's seconds are its clock's, rounded down.
    engine::Clock::useManualClock(1000001200);
    // 1,000,001,200 - 500 gives 1,000,000,700 ms, which rounds down to the second before the end.
    // With -200 it is exactly 1,000,001 s, and a deposit counts as finished in its end second.
    GameUser::getInstance()->setTimeDiff(-500);
    EXPECT_TRUE(deposit.isProcessing()) << "now reads 1,000,000 s";
    GameUser::getInstance()->setTimeDiff(-200);
    EXPECT_TRUE(deposit.isFinished()) << "now reads 1,000,001 s";

    deposit.fromValueMap({{"status", Value(7)}});
    EXPECT_FALSE(deposit.isIdle() || deposit.isProcessing() || deposit.isFinished());
    EXPECT_EQ(deposit.getId(), "") << "every field is replaced";
}

TEST_F(SideRecordsTest, AnOnlinePrizeReadsItsTimesStatusAndRewardItem) {
    OnlinePrizeData prize;
    EXPECT_EQ(prize.getStatus(), -1);
    prize.fromValueMap({{"prize_id", Value(3)}});
    EXPECT_EQ(prize.getPrizeId(), 0) << "a map without id changes nothing";

    // The start time comes in seconds and is kept in milliseconds. In the reward the item id is
    // the key and the amount its value.
    prize.fromValueMap({{"id", Value(1)}, {"starttime", Value(1500000000)}, {"status", Value(0)},
                        {"reward_content", Value(ValueMap{{"item", Value(ValueMap{{"1000010", Value(3)}})}})}});
    EXPECT_EQ(prize.getStartTime(), 1500000000000LL);
    EXPECT_EQ(prize.getItemId(), 1000010);
    EXPECT_EQ(prize.getItemNum(), 3);

    prize.fromValueMap({{"id", Value(1)}});
    EXPECT_EQ(prize.getStatus(), -1) << "no status reads -1";
    EXPECT_EQ(prize.getItemId(), 1000010) << "no reward keeps the item";
}
