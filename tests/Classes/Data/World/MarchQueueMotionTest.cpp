#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../../../support/LogCapture.h"
#include "../../Config/TableDatabaseFile.h"
#include "Config/ConfigController.h"
#include "Controller/WorldCrossServerController.h"
#include "Data/GameUser.h"
#include "Data/World/MarchQueue.h"
#include "base/Value.h"
#include "core/Clock.h"

namespace {
using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

constexpr int64_t kStart = 1767323045000;

class MarchQueueMotionTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Clock::useManualClock(kStart);
        GameUser::getInstance()->setTimeDiff(0);
        GameUser::getInstance()->setWorldServerId(1);
    }
    void TearDown() override { engine::Clock::useSystemClock(); }

    // The general settings rows, e.g. R"(<row id="base_battle" k1="0" k2="3"/>)".
    static void loadSettings(const std::string& rows) {
        TableDatabaseFile file;
        ASSERT_TRUE(file.write("<?xml version=\"1.0\" encoding=\"utf-8\"?><database><table name=\"data_config\">" +
                               rows + "</table></database>"));
        ConfigController::getInstance()->loadConfig();
    }
    // The server's clock at the offset from the start.
    static void at(int64_t offset) {
        engine::Clock::setMillis(kStart + offset);
        GameUser::getInstance()->setTimeDiff(0);
    }

    // A march from start to start + total with the speed-ups (time after the
    // start, time removed); its end is moved by what they removed unless given.
    static void read(MarchQueue& march, int type, int64_t total, std::vector<std::pair<int64_t, int64_t>> boosts = {},
                     int64_t endAfter = -1, int recall = 0) {
        int64_t removed = 0;
        ValueVector content;
        for (const auto& boost : boosts) {
            content.emplace_back(ValueMap{{"t", kStart + boost.first}, {"s", boost.second}});
            removed += boost.second;
        }
        ValueMap record{{"id", 1},
                        {"uid", "u"},
                        {"march_type", type},
                        {"recall", recall},
                        {"starttime", kStart},
                        {"endtime", kStart + (endAfter >= 0 ? endAfter : total - removed)}};
        if (!boosts.empty()) {
            record["boost_map"] = ValueMap{{"starttime", kStart}, {"endtime", kStart + total}, {"content", content}};
        }
        march.fromValueMap(record);
    }
};

constexpr WorldPoint kFrom{10, 20, 1};
constexpr WorldPoint kTo{30, 40, 1};

TEST_F(MarchQueueMotionTest, WithoutSpeedUpsOrWarZoneTheMarchMovesEvenlyFromItsStart) {
    MarchQueue march;
    read(march, MarchQueue::GotoGather, 600000);
    const struct {
        int64_t offset;
        float percent;
    } cases[] = {{150000, 0.25f}, {-10000, -10000.0f / 600000}, {0, 0.0f}, {599999, 599999.0f / 600000},
                 {600000, 1.0f}, {900000, 1.0f}};
    for (const auto& c : cases) {
        at(c.offset);
        EXPECT_NEAR(march.getPositionPercent(kFrom, kTo), c.percent, 1e-6) << c.offset;
    }
}

TEST_F(MarchQueueMotionTest, AMarchWithoutMovingTimeStandsAtItsStart) {
    MarchQueue march;
    read(march, MarchQueue::GotoGather, 0);
    at(-1);
    EXPECT_EQ(march.getPositionPercent(kFrom, kTo), 0.0f);
}

TEST_F(MarchQueueMotionTest, AReturningAttackWaitsForTheBattleAnimation) {
    loadSettings(R"(<row id="base_battle" k1="0" k2="3" k3="5.5"/>)");
    const struct {
        int type;
        int recall;
        int64_t animation;
    } cases[] = {{7, 0, 3000}, {20, 0, 3000}, {37, 0, 3000}, {42, 0, 3000}, {25, 0, 5500},
                 {7, 1, 0},    {25, 1, 0},    {4, 0, 0},     {10, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        MarchQueue march;
        read(march, c.type, 600000, {}, -1, c.recall);
        EXPECT_EQ(march.getAnimationDuration(), c.animation);
        // Halfway through the moving time, which starts after the animation.
        at(c.animation + (600000 - c.animation) / 2);
        EXPECT_NEAR(march.getPositionPercent(kFrom, kTo), 0.5f, 1e-6);
        at(c.animation);
        EXPECT_NEAR(march.getPositionPercent(kFrom, kTo), 0.0f, 1e-6);
    }
}

TEST_F(MarchQueueMotionTest, WithoutTheBattleSettingsNoMarchWaits) {
    MarchQueue march;
    read(march, MarchQueue::PersonalAttackReturn, 600000);
    EXPECT_EQ(march.getAnimationDuration(), 0);
}

TEST_F(MarchQueueMotionTest, EachSpeedUpRaisesTheSpeedOfTheRestOfTheWay) {
    MarchQueue one;
    read(one, MarchQueue::AttackCity, 600000, {{0, 300000}});
    EXPECT_FLOAT_EQ(one.getVelocity(0), 1.0f);
    EXPECT_FLOAT_EQ(one.getVelocity(1), 2.0f);
    EXPECT_FLOAT_EQ(one.getSpeedRate(), 2.0f);
    at(150000);
    EXPECT_NEAR(one.getPositionPercent(kFrom, kTo), 0.5f, 1e-6);

    MarchQueue two;
    read(two, MarchQueue::AttackCity, 600000, {{0, 300000}, {100000, 100000}});
    EXPECT_FLOAT_EQ(two.getVelocity(1), 2.0f);
    EXPECT_FLOAT_EQ(two.getVelocity(2), 4.0f);
    EXPECT_FLOAT_EQ(two.getSpeedRate(), 4.0f);
    // 100000 at twice the speed, then 25000 (50000) at four times: 300000
    // (400000) of 600000.
    at(125000);
    EXPECT_NEAR(two.getPositionPercent(kFrom, kTo), 0.5f, 1e-6);
    at(150000);
    EXPECT_NEAR(two.getPositionPercent(kFrom, kTo), 400000.0f / 600000, 1e-6);
    at(200000);
    EXPECT_EQ(two.getPositionPercent(kFrom, kTo), 1.0f);

    LogCapture log;
    EXPECT_FLOAT_EQ(two.getVelocity(3), 4.0f);
    EXPECT_TRUE(log.contains("function:getVelocity"));
}

TEST_F(MarchQueueMotionTest, ASpeedUpRemovingAllTheTimeLeftPutsTheMarchAtItsEnd) {
    // The march's own end time still lies ahead, as a late answer leaves it.
    MarchQueue march;
    read(march, MarchQueue::AttackCity, 600000, {{100000, 500000}}, 600000);
    EXPECT_TRUE(std::isfinite(march.getVelocity(1)));
    EXPECT_TRUE(std::isfinite(march.getSpeedRate()));
    for (int64_t offset : {100000, 100001, 300000}) {
        at(offset);
        const float percent = march.getPositionPercent(kFrom, kTo);
        EXPECT_EQ(percent, 1.0f) << offset;
    }
    EXPECT_EQ(march.getFootprintSpriteId().find("inf"), std::string::npos);
}

// A straight march across the war zone of kingdom 1: 40 tiles to the circle,
// 80 inside, 40 beyond; slowed twice there, its 60 s are shared 10, 40, 10 s.
class WarZoneMotionTest : public MarchQueueMotionTest {
protected:
    void SetUp() override {
        MarchQueueMotionTest::SetUp();
        loadSettings(R"(<row id="march_distance" k1="0" k2="0" k3="0" k4="0" k5="2"/>)");
    }
    static constexpr WorldPoint kWest{176, 512, 1};
    static constexpr WorldPoint kEast{336, 512, 1};
    static engine::Vec2 all(const WorldPoint& tile) {
        return WorldCrossServerController::getInstance()->getAllServerTile(tile);
    }
};

TEST_F(WarZoneMotionTest, ThePathIsTimedByItsLengthsWithTheWarZoneCountedTwice) {
    const std::vector<WarZoneDecelerationInfo> segments =
        getWarZoneDecelerationInfos(all(kWest), all(kEast), 2.0, kStart, 60000);
    ASSERT_EQ(segments.size(), 3u);
    const struct {
        int64_t start;
        double duration;
        double distance;
    } expected[] = {{kStart, 10000, 40}, {kStart + 10000, 40000, 80}, {kStart + 50000, 10000, 40}};
    for (std::size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(segments[k].startTime, expected[k].start);
        EXPECT_NEAR(segments[k].duration, expected[k].duration, 1e-6);
        EXPECT_NEAR(segments[k].distance, expected[k].distance, 1e-6);
    }
    EXPECT_EQ(segments[1].fromPoint, all({216, 512, 1}));
    EXPECT_EQ(segments[1].toPoint, all({296, 512, 1}));
    // A path that does not cross the circle's edge has no stretches.
    EXPECT_TRUE(getWarZoneDecelerationInfos(all({10, 10, 1}), all({100, 40, 1}), 2.0, kStart, 60000).empty());
    EXPECT_TRUE(getWarZoneDecelerationInfos(all({250, 510, 1}), all({260, 520, 1}), 2.0, kStart, 60000).empty());
}

TEST_F(WarZoneMotionTest, TheMarchWalksSlowerInsideTheCircle) {
    MarchQueue march;
    read(march, MarchQueue::AttackCity, 60000);
    const struct {
        int64_t offset;
        float percent;
    } cases[] = {{5000, 0.125f}, {10000, 0.25f}, {30000, 0.5f}, {50000, 0.75f}, {55000, 0.875f}, {60000, 1.0f}};
    for (const auto& c : cases) {
        at(c.offset);
        EXPECT_NEAR(march.getPositionPercent(kWest, kEast), c.percent, 1e-6) << c.offset;
    }
    // Far from the circle the same factor changes nothing.
    at(30000);
    EXPECT_NEAR(march.getPositionPercent({10, 10, 1}, {100, 40, 1}), 0.5f, 1e-6);
    // A march that goes nowhere is timed by its clock alone.
    EXPECT_NEAR(march.getPositionPercent(kWest, kWest), 0.5f, 1e-6);
}

TEST_F(WarZoneMotionTest, ASpeedUpInsideTheCircleRetimesTheRestOfThePath) {
    // At 30 s, halfway through the circle, half of the 30 s left is removed:
    // 40 tiles to the exit in 10 s, the last 40 in 5 s.
    MarchQueue march;
    read(march, MarchQueue::AttackCity, 60000, {{30000, 15000}});
    const struct {
        int64_t offset;
        float percent;
    } cases[] = {{20000, 0.375f}, {30000, 0.5f}, {35000, 0.625f}, {40000, 0.75f}, {42500, 0.875f}, {45000, 1.0f}};
    for (const auto& c : cases) {
        at(c.offset);
        EXPECT_NEAR(march.getPositionPercent(kWest, kEast), c.percent, 1e-6) << c.offset;
    }
}

TEST_F(WarZoneMotionTest, ASpeedUpRemovingAllTheTimeLeftInTheWarZoneEndsTheMarch) {
    MarchQueue march;
    read(march, MarchQueue::AttackCity, 60000, {{30000, 30000}}, 60000);
    at(30000);
    EXPECT_EQ(march.getPositionPercent(kWest, kEast), 1.0f);
    at(45000);
    EXPECT_EQ(march.getPositionPercent(kWest, kEast), 1.0f);
}

// The stretches of a way are kept between frames: each position must still
// follow the way asked for and the record as it is now.
TEST_F(WarZoneMotionTest, ThePositionFollowsTheWayAskedForAndTheRecordReadLast) {
    constexpr WorldPoint kCity{256, 512, 1};
    MarchQueue march;
    read(march, MarchQueue::AttackCity, 60000);
    at(30000);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_NEAR(march.getPositionPercent(kWest, kEast), 0.5f, 1e-6);
        // 40 tiles outside in 20 s, 40 inside in 40 s: 50 of 80 tiles at 30 s.
        EXPECT_NEAR(march.getPositionPercent(kWest, kCity), 0.625f, 1e-6);
        // A third way, far from the circle.
        EXPECT_NEAR(march.getPositionPercent({10, 10, 1}, {100, 40, 1}), 0.5f, 1e-6);
    }
    at(40000);
    EXPECT_NEAR(march.getPositionPercent(kWest, kEast), 0.625f, 1e-6);
    read(march, MarchQueue::AttackCity, 60000, {{30000, 15000}});
    EXPECT_NEAR(march.getPositionPercent(kWest, kEast), 0.75f, 1e-6);
    // Twice the time and no speed-up: 60 of 160 tiles at 40 s.
    read(march, MarchQueue::AttackCity, 120000);
    EXPECT_NEAR(march.getPositionPercent(kWest, kEast), 0.375f, 1e-6);
}

TEST(MarchQueueWarZoneCircleTest, TheCircleHoldsItsEdge) {
    EXPECT_TRUE(inWarZoneCircle({256, 552}));
    EXPECT_FALSE(inWarZoneCircle({257, 552}));
    EXPECT_TRUE(inWarZoneCircle({256, 512}));
}

}  // namespace
