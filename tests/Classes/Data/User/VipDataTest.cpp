/*
 * Reads VIP maps into VipData and checks its two ties to GameUser. Each read of a VipData also
 * sets the player's free building time, and the player's own login map changes just the level of
 * the player's VIP record. A VIP map replaces the whole record, and its times go from seconds to
 * milliseconds.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "Data/GameUser.h"
#include "Data/User/VipData.h"
#include "base/Value.h"

TEST(VipDataTest, AFreshRecordHasNoVipAndNoTimes) {
    const VipData vip;
    EXPECT_EQ(vip.getLevel(), 0);
    EXPECT_EQ(vip.getPoints(), 0);
    EXPECT_EQ(vip.getActive(), 0);
    EXPECT_EQ(vip.getStartTime(), -1);
    EXPECT_EQ(vip.getEndTime(), -1);
}

TEST(VipDataTest, ReadsEveryFieldAndTheTimesInMilliseconds) {
    VipData vip;
    // The negative end time keeps its sign: -20 s becomes -20000 ms. The start time times 1000 no
    // longer fits 32 bits.
    vip.fromValueMap({{"vip", 6},
                      {"vip_points", 12500},
                      {"vip_active", 1},
                      {"starttime", 1500000000},
                      {"endtime", -20},
                      {"login_days", 9},
                      {"next_login_points", 340},
                      {"building_free_time", 900},
                      {"promotion", 2},
                      {"item", 201003}});
    EXPECT_EQ(vip.getLevel(), 6);
    EXPECT_EQ(vip.getPoints(), 12500);
    EXPECT_EQ(vip.getActive(), 1);
    EXPECT_EQ(vip.getStartTime(), INT64_C(1500000000000));
    EXPECT_EQ(vip.getEndTime(), -20000);
    EXPECT_EQ(vip.getLoginDays(), 9);
    EXPECT_EQ(vip.getNextLoginPoints(), 340);
    EXPECT_EQ(vip.getBuildingFreeTime(), 900);
    EXPECT_EQ(vip.getPromotion(), 2);
    EXPECT_EQ(vip.getItem(), 201003);
}

TEST(VipDataTest, AReplyReplacesTheWholeRecordMissingKeysReadingZero) {
    VipData vip;
    vip.fromValueMap({{"vip", 6}, {"vip_points", 10}, {"starttime", 100}, {"endtime", 200}, {"item", 5}});
    vip.fromValueMap({{"vip", 7}});
    EXPECT_EQ(vip.getLevel(), 7);
    EXPECT_EQ(vip.getPoints(), 0);
    // A missing time reads 0, not the -1 of a fresh record, so the two cases can be told apart.
    EXPECT_EQ(vip.getStartTime(), 0);
    EXPECT_EQ(vip.getEndTime(), 0);  // so the VIP time counts as run out
    EXPECT_EQ(vip.getItem(), 0);
}

TEST(VipDataTest, ThePlayersFreeBuildingTimeFollowsEveryVipUpdate) {
    GameUser* user = GameUser::getInstance();
    ASSERT_NE(user, nullptr);
    // Starts from 60 so that the overwrite shows. The record read below is a local one, not the
    // player's, and still it sets the player's free time.
    user->setFreeTime(60);
    VipData vip;
    vip.fromValueMap({{"building_free_time", 300}});
    EXPECT_EQ(user->getFreeTime(), 300);
    vip.fromValueMap({{"vip", 2}});
    EXPECT_EQ(user->getFreeTime(), 0);
    EXPECT_EQ(user->getFreeTime(), vip.getBuildingFreeTime());
}

TEST(VipDataTest, TheLoginLevelLeavesTheOtherFieldsOfAnEarlierPush) {
    GameUser* user = GameUser::getInstance();
    ASSERT_NE(user, nullptr);
    const auto vip = user->getVipData();
    ASSERT_NE(vip, nullptr);
    vip->fromValueMap({{"vip", 3}, {"vip_points", 800}, {"endtime", 50}});
    // Read by a VipData, this map would zero the points and the end time.
    user->fromValueMap({{"vip", 5}});
    EXPECT_EQ(vip->getLevel(), 5);
    EXPECT_EQ(vip->getPoints(), 800);
    EXPECT_EQ(vip->getEndTime(), 50000);
}
