#include <gtest/gtest.h>

#include "Data/GameUser.h"
#include "Data/World/MarchQueue.h"
#include "base/Value.h"

namespace {

engine::ValueMap marchRecord() {
    return {{"id", 2},           {"uid", "u1"},          {"identity", 1},        {"startX", 10},
            {"startY", 20},      {"from_server", 3},     {"endX", 100},          {"endY", 200},
            {"to_server", 5},    {"march_type", 4},      {"march_content", engine::ValueMap{{"1001", 50}}},
            {"process", 1},      {"status", 1},          {"starttime", "1700000000123"},
            {"endtime", 1700000060123LL}, {"hero_name", "Hero"}, {"nickname", "Lord"},
            {"a_name", "Alliance"}, {"alliance_shortname", "ALL"}, {"head", 3}, {"level", 12},
            {"warid", 77},       {"recall", 0},          {"general", 9},         {"target_uid", "u2"},
            {"target_map_type", 2}};
}

}  // namespace

TEST(MarchQueueTest, ReadsTheMarchWithMillisecondTimes) {
    MarchQueue march;
    march.fromValueMap(marchRecord());
    EXPECT_EQ(march.getId(), 2);
    EXPECT_EQ(march.getUID(), "u1");
    EXPECT_EQ(march.getIdentity(), 1);
    EXPECT_EQ(march.getEndX(), 100);
    EXPECT_EQ(march.getEndY(), 200);
    EXPECT_EQ(march.getEndServerId(), 5);
    EXPECT_EQ(march.getStartServerId(), 3);
    EXPECT_EQ(march.getWarId(), 77);
    EXPECT_EQ(march.getMarchContent().at("1001").asInt(), 50);
    EXPECT_EQ(march.getStartTime(), 1700000000123LL);
    EXPECT_EQ(march.getEndTime(), 1700000060123LL);
    EXPECT_EQ(march.getTargetUserId(), "u2");
    EXPECT_TRUE(march.isBusy());
    EXPECT_FALSE(march.isIdle());
}

TEST(MarchQueueTest, AbsentKeysResetButTimesAndTroopsStay) {
    GameUser::getInstance()->setWorldServerId(8);
    MarchQueue march;
    march.fromValueMap(marchRecord());
    march.fromValueMap({{"id", 2}, {"uid", "u1"}, {"status", 0}, {"march_content", 5}});
    EXPECT_TRUE(march.isIdle());
    EXPECT_FALSE(march.isBusy());
    EXPECT_EQ(march.getWarId(), 0);
    EXPECT_EQ(march.getEndX(), 0);
    // A march without servers is in the player's kingdom.
    EXPECT_EQ(march.getStartServerId(), 8);
    EXPECT_EQ(march.getEndServerId(), 8);
    EXPECT_EQ(march.getStartTime(), 1700000000123LL);
    EXPECT_EQ(march.getMarchContent().size(), 1u);
}

TEST(MarchQueueTest, StatusesOtherThanZeroAndOneAreNeitherIdleNorBusy) {
    MarchQueue march;
    march.setStatus(2);
    EXPECT_FALSE(march.isIdle());
    EXPECT_FALSE(march.isBusy());
}
