/*
 * Checks the first-purchase offer as a record of its own and as held by the user data store. A
 * reply sets status, expiry, diamonds and reward together, and the countdown, animation and claim
 * answers are derived from these fields and the corrected clock. The fixture fixes that clock with
 * a zero offset, so expiry can be tested to the millisecond.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "Config/Reward/RewardContent.h"
#include "Data/GameUser.h"
#include "Data/User/FirstPurchaseGiftData.h"
#include "Data/User/UserDataManager.h"
#include "base/Value.h"
#include "core/Clock.h"

namespace {
using engine::Value;
using engine::ValueMap;

class FirstPurchaseGiftDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Clock::useManualClock(kNow);
        GameUser::getInstance()->setTimeDiff(0);
    }
    void TearDown() override { engine::Clock::useSystemClock(); }
    static constexpr int64_t kNow = 1700000000000;
};

TEST_F(FirstPurchaseGiftDataTest, ARunningOfferCountsDownUntilItsExpiry) {
    FirstPurchaseGiftData gift;
    const int64_t tenMinutes = 10 * 60 * 1000;
    gift.fromValueMap({{"first_purchase_status", 1},
                       {"first_purchase_expired_time", Value(static_cast<long long>(kNow + tenMinutes))},
                       {"first_purchase_diamond", 300},
                       {"first_purchase_diamond_max", 1000}});
    EXPECT_EQ(gift.getStatus(), FirstPurchaseGiftData::RUNNING);
    EXPECT_EQ(gift.getExpireTime(), kNow + tenMinutes);
    EXPECT_EQ(gift.getDiamond(), 300);
    EXPECT_EQ(gift.getDiamondMax(), 1000);
    EXPECT_TRUE(gift.canShowCountdown());
    // A running offer is animated only while time remains, so this answer turns false together
    // with the countdown at expiry.
    EXPECT_TRUE(gift.canShowAnimation());
    EXPECT_FALSE(gift.isClaimable());
    // The clock is moved to exactly the expiry time, which already counts as over: the countdown
    // needs at least one millisecond left.
    engine::Clock::setMillis(kNow + tenMinutes);
    GameUser::getInstance()->setTimeDiff(0);
    EXPECT_FALSE(gift.canShowCountdown());
    EXPECT_FALSE(gift.canShowAnimation());
}

TEST_F(FirstPurchaseGiftDataTest, EachReplyReplacesEveryField) {
    FirstPurchaseGiftData gift;
    gift.fromValueMap({{"first_purchase_status", 2}, {"first_purchase_reward", Value(ValueMap{{"exp", 50}})}});
    EXPECT_TRUE(gift.isClaimable());
    // Status 2 is animated without an expiry time in the reply; the clock matters for the running
    // status only.
    EXPECT_TRUE(gift.canShowAnimation());
    ASSERT_NE(gift.getRewardContent(), nullptr);
    EXPECT_EQ(gift.getRewardContent()->getEXP(), 50);
    // A reply without a reward clears it; one without a status shows nothing.
    gift.fromValueMap({{"first_purchase_diamond", 7}});
    EXPECT_EQ(gift.getRewardContent(), nullptr);
    // The earlier status 2 does not linger: each reply is read as complete, so a missing status
    // goes back to NONE.
    EXPECT_EQ(gift.getStatus(), FirstPurchaseGiftData::NONE);
    EXPECT_FALSE(gift.canShowAnimation());
    // An unknown status such as 9 must not show the animation, and an empty reward map must not
    // leave an object that callers would take for a real reward.
    gift.fromValueMap({{"first_purchase_status", 9}, {"first_purchase_reward", Value(ValueMap{})}});
    EXPECT_EQ(gift.getRewardContent(), nullptr);  // an empty reward is none
    EXPECT_FALSE(gift.canShowAnimation());
    gift.fromValueMap({{"first_purchase_reward", Value("not a map")}});
    EXPECT_EQ(gift.getRewardContent(), nullptr);
}

TEST_F(FirstPurchaseGiftDataTest, TheStoreRefillsOneRecordInPlaceAndDropsItOnReset) {
    UserDataManager* users = UserDataManager::getInstance();
    // The store is shared, so it is emptied first; otherwise the null check below would depend on
    // which tests ran before.
    users->resetAllData();
    EXPECT_EQ(users->getFirstPurchaseGiftData(), nullptr);
    users->addFirstPurchaseGiftData({{"first_purchase_status", 1}});
    const auto held = users->getFirstPurchaseGiftData();
    ASSERT_NE(held, nullptr);
    users->addFirstPurchaseGiftData({{"first_purchase_status", 2}});
    // The second reply refills the same object, so a pointer taken earlier becomes claimable
    // without being fetched again.
    EXPECT_EQ(users->getFirstPurchaseGiftData(), held);
    EXPECT_TRUE(held->isClaimable());
    users->resetAllData();
    EXPECT_EQ(users->getFirstPurchaseGiftData(), nullptr);
}

}  // namespace
