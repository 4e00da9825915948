// March times from the general settings rows, their speed bonuses, the scout
// cost, resource weights, the march range and the count of marches under way.
#include <gtest/gtest.h>

#include "TableReset.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "AlertWindows.h"
#include "../Config/TableDatabaseFile.h"
#include "Config/Building/BuildingConfig.h"
#include "Config/ConfigManager.h"
#include "Controller/WindowController.h"
#include "Controller/WorldController.h"
#include "Data/Effect/EffectDataManager.h"
#include "Data/GameUser.h"
#include "Data/Village.h"
#include "Data/World/MarchQueue.h"
#include "StageFixture.h"
#include "base/Value.h"
#include "core/Clock.h"
#include "core/Engine.h"

namespace {

using engine::Value;
using engine::ValueMap;

constexpr int kOwn = 1;
constexpr int64_t kNow = 1700000000000;

// Rows of the general settings table for a test, as XML attributes; an
// empty text leaves the row out.
struct Rows {
    std::string marchSpeed = R"(k1="2" k2="4" k3="5")";
    std::string marchDistance = R"(k1="1" k2="60" k3="10" k4="4")";
    std::string worldSpeed = R"(k1="0" k2="100.7")";
    std::string resourceWeight = R"(k1="0.1" k2="0.2" k3="0.3" k4="0.4" k5="5" k6="6")";
};

WorldController& world() { return *WorldController::getInstance(); }

class MarchTimesTest : public StageTest {
protected:
    void SetUp() override { arrange(); }
    void TearDown() override {
        alerts.detach();
        GameUser::getInstance()->resetAllData();
        EffectDataManager::getInstance()->resetAllData();
        emptyTablesAtTheEngineReset();
    }

    // The stage, the player with his city at (100, 100) of kingdom 1 and the
    // alerts recorded.
    void arrange() {
        StageTest::SetUp();
        engine::Clock::useManualClock(kNow);
        GameUser* user = GameUser::getInstance();
        user->resetAllData();
        user->setId("me");
        user->setTimeDiff(0);
        user->setWorldServerId(kOwn);
        user->getVillage()->setX(100);
        user->getVillage()->setY(100);
        EffectDataManager::getInstance()->resetAllData();
        alerts.attach(std::string(KC_TEST_FIXTURES) + "/alerts");
    }
    // A fresh engine and player (the table store keeps the rows it has read
    // until the engine's reset), then the tables. Effects come after.
    void load(const Rows& rows) {
        engine::Engine::reset();
        arrange();
        std::string xml = R"(<?xml version="1.0" encoding="utf-8"?><database><table name="data_config">)";
        const auto row = [&xml](const char* id, const std::string& values) {
            if (!values.empty()) xml += std::string("<row id=\"") + id + "\" " + values + "/>";
        };
        row("march_speed", rows.marchSpeed);
        row("march_distance", rows.marchDistance);
        row("world_speed", rows.worldSpeed);
        row("resource_weight", rows.resourceWeight);
        xml += R"(</table><table name="building">)"
               R"(<row id="100302" type="100300" level="3" para3="25"/>)"
               R"(<row id="100303" type="100300" level="4" para3="watch"/>)"
               R"(</table></database>)";
        emptyTablesAtTheEngineReset();
        TableDatabaseFile file;
        ASSERT_TRUE(file.write(xml));
        ConfigManager::getInstance()->loadConfig();
    }
    static void effect(int effectId, double percent) {
        EffectDataManager::getInstance()->addEffectData(
            {{"id", effectId}, {"uid", "me"}, {"effect_id", effectId}, {"effect_percent", percent}});
    }
    static void general(int status) {
        GameUser::getInstance()->addGeneral({{"target_id", "me"}, {"status", status}});
    }
    // Alerts shown up to now (they come on the next pass).
    std::vector<std::string> shownAlerts() {
        step(1.0f / 60);
        std::vector<std::string> shown = alerts;
        alerts.clear();
        return shown;
    }

    AlertTexts alerts{AlertWindows::Form::TitleMessage};
};

using Alerts = std::vector<std::string>;
const WorldPoint kCity{100, 100, kOwn};

TEST_F(MarchTimesTest, TimesAtTheWorkedValuesRoundUpAndTheirBonusesComeFromTheirEffects) {
    load(Rows{});
    // 4080 + 10011 make a bonus of 100 (half the time); 4081 adds 100 more
    // for trade marches.
    effect(4080, 60);
    effect(10011, 40);
    effect(4081, 100);
    const WorldPoint tenAway{106, 108, kOwn};                     // distance 10
    const WorldPoint rootOf104{110, 102, kOwn};                   // distance 10.198
    EXPECT_EQ(world().getScoutMarchTime(kCity, tenAway), 300);    // 10 x 60 / (2 x 1)
    EXPECT_EQ(world().getScoutMarchTime(kCity, rootOf104), 306);  // 305.94 rounded up
    EXPECT_EQ(world().getHeroMarchTime(kCity, tenAway), 60);      // 10 x 60 / 5 / 2
    EXPECT_EQ(world().getTradeMarchTime(kCity, tenAway), 50);     // 10 x 60 / 4 / 3
    EXPECT_EQ(world().getTroopMarchTime(kCity, tenAway, 3, true), 100);
    EXPECT_EQ(world().getTroopMarchTime(kCity, tenAway, 3, false), 125);  // bonus 60
    EXPECT_FLOAT_EQ(world().getScoutMarchBuff(), 0);
    EXPECT_FLOAT_EQ(world().getHeroMarchBuff(), 100);
    EXPECT_FLOAT_EQ(world().getTradeMarchBuff(), 200);
    EXPECT_FLOAT_EQ(world().getTroopMarchBuff(true), 100);
    EXPECT_FLOAT_EQ(world().getTroopMarchBuff(false), 60);
    EXPECT_DOUBLE_EQ(world().getMarchTimeWithBuff(engine::Vec2(0, 0), engine::Vec2(6, 8), 2, 0), 300);
    EXPECT_DOUBLE_EQ(world().getMarchTimeWithBuff(kCity, tenAway, 2, 100), 150);

    // The general's bonus leaves trade marches while he is captive or dead.
    const struct {
        int status;
        float tradeBuff;
    } generals[] = {{0, 200}, {1, 200}, {2, 160}, {3, 160}, {4, 160}, {5, 200}};
    for (const auto& g : generals) {
        general(g.status);
        EXPECT_FLOAT_EQ(world().getTradeMarchBuff(), g.tradeBuff) << "general state " << g.status;
    }
    // Effects of 0 or less count nothing.
    effect(4080, -50);
    effect(10011, 0);
    EXPECT_FLOAT_EQ(world().getHeroMarchBuff(), 0);
}

TEST_F(MarchTimesTest, ASpeedDivisorOrBonusFactorOfZeroOrLessGivesTimeZero) {
    const WorldPoint tenAway{106, 108, kOwn};
    const float kNaN = std::numeric_limits<float>::quiet_NaN();
    const struct {
        const char* name;
        std::string marchDistance;
        float speed;
        float bonus;
    } cases[] = {
        {"speed 0", R"(k1="1" k2="60")", 0, 0},
        {"speed negative", R"(k1="1" k2="60")", -2, 0},
        {"speed no number", R"(k1="1" k2="60")", kNaN, 0},
        {"divisor 0", R"(k1="0" k2="60")", 2, 0},
        {"divisor negative", R"(k1="-1" k2="60")", 2, 0},
        {"divisor missing", R"(k2="60")", 2, 0},
        {"bonus factor 0", R"(k1="1" k2="60")", 2, -100},
        {"bonus factor negative", R"(k1="1" k2="60")", 2, -250},
        {"distance factor negative", R"(k1="1" k2="-60")", 2, 0},
        // With the slow-down on, the path's parts take the same rule.
        {"divisor 0, slowed", R"(k1="0" k2="60" k5="1.5")", 2, 0},
        {"speed 0, slowed", R"(k1="1" k2="60" k5="1.5")", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rows rows;
        rows.marchDistance = c.marchDistance;
        load(rows);
        EXPECT_DOUBLE_EQ(world().getMarchTimeWithBuff(kCity, tenAway, c.speed, c.bonus), 0);
        EXPECT_DOUBLE_EQ(world().getMarchTimeWithWarZone(kCity, {256, 520, kOwn}, c.speed, c.bonus), 0);
        if (c.bonus == 0) { EXPECT_EQ(world().getTroopMarchTime(kCity, tenAway, c.speed, false), 0); }
    }

    // The table speeds of 0 or less.
    const struct {
        const char* marchSpeed;
        int scout, trade, hero;
    } speeds[] = {
        {R"(k1="0" k2="4" k3="5")", 0, 150, 120},
        {R"(k1="2" k2="-4" k3="5")", 300, 0, 120},
        {R"(k1="2" k2="4" k3="0")", 300, 150, 0},
    };
    for (const auto& c : speeds) {
        SCOPED_TRACE(c.marchSpeed);
        Rows rows;
        rows.marchSpeed = c.marchSpeed;
        load(rows);
        EXPECT_EQ(world().getScoutMarchTime(kCity, tenAway), c.scout);
        EXPECT_EQ(world().getTradeMarchTime(kCity, tenAway), c.trade);
        EXPECT_EQ(world().getHeroMarchTime(kCity, tenAway), c.hero);
    }

    // Far beyond any int of seconds: the largest.
    load(Rows{});
    EXPECT_EQ(world().getTroopMarchTime(kCity, tenAway, 1e-30f, false), INT32_MAX);
}

TEST_F(MarchTimesTest, MissingRowsGiveTimeZeroNoRangeLimitAndWeightZero) {
    Rows rows;
    rows.marchSpeed.clear();
    rows.marchDistance.clear();
    rows.resourceWeight.clear();
    rows.worldSpeed.clear();
    load(rows);
    const WorldPoint far{500, 1000, kOwn};
    EXPECT_EQ(world().getScoutMarchTime(kCity, far), 0);
    EXPECT_EQ(world().getHeroMarchTime(kCity, far), 0);
    EXPECT_EQ(world().getTradeMarchTime(kCity, far), 0);
    EXPECT_EQ(world().getTroopMarchTime(kCity, far, 3, true), 0);
    EXPECT_DOUBLE_EQ(world().getMarchTimeWithWarZone(kCity, far, 3, 0), 0);
    EXPECT_TRUE(world().checkMarchDistance(far));
    EXPECT_DOUBLE_EQ(world().getResourceWeight(WOOD), 0);
    // Without "world_speed" the base counts 0; the watchtower still adds.
    EXPECT_EQ(world().getScoutCost({10, 10, kOwn}, 3), 25);
    EXPECT_EQ(shownAlerts(), Alerts{});

    // Only the scout speed present: the other kinds stay at 0.
    rows.marchSpeed = R"(k1="2")";
    rows.marchDistance = R"(k1="1" k2="60")";
    load(rows);
    EXPECT_EQ(world().getScoutMarchTime(kCity, {106, 108, kOwn}), 300);
    EXPECT_EQ(world().getHeroMarchTime(kCity, {106, 108, kOwn}), 0);
    EXPECT_EQ(world().getTradeMarchTime(kCity, {106, 108, kOwn}), 0);
}

TEST_F(MarchTimesTest, TheScoutCostIsTheBasePlusTheWatchtowerExtraOutsideTheKingdomCity) {
    load(Rows{});  // base 100.7 cut to 100; level 3 adds 25, level 4's text is no number
    const struct {
        WorldPoint target;
        int level;
        int cost;
    } cases[] = {
        {{10, 10, kOwn}, 3, 125},
        {{10, 10, kOwn}, 4, 100},
        {{10, 10, kOwn}, 1, 100},  // no configuration
        {{10, 10, kOwn}, -1, 100},
        // The nine tiles of the kingdom city cost the base alone, in any
        // kingdom, each value cut toward zero.
        {{256, 512, kOwn}, 3, 100},
        {{256, 514, 3}, 3, 100},
        {{254, 512, kOwn}, 3, 100},
        {{257.9f, 513.9f, kOwn}, 3, 100},
        // The rest of the kingdom-city zone has its watchtower.
        {{256, 516, kOwn}, 3, 125},
        {{253, 511, kOwn}, 3, 125},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(world().getScoutCost(c.target, c.level), c.cost)
            << c.target.x << "," << c.target.y << "," << c.target.z << " level " << c.level;
    }
}

TEST_F(MarchTimesTest, ResourceWeightsSwapTheColumnsOfStoneAndGems) {
    load(Rows{});
    const struct {
        int type;
        double weight;
    } cases[] = {{1, 0.1}, {2, 0.2}, {3, 0.3}, {4, 0.4}, {5, 6}, {6, 5}, {0, 0}, {7, 0}, {-1, 0}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(world().getResourceWeight(static_cast<ResourceType>(c.type)), c.weight) << c.type;
    }
}

TEST_F(MarchTimesTest, TheRangeEndsAtTheKingdomAndAtFactorTimesRootOfRadicand) {
    load(Rows{});  // range 10 x sqrt(4) = 20
    const struct {
        WorldPoint target;
        bool allowed;
    } cases[] = {
        {{112, 116, kOwn}, true},  // exactly 20
        {{100, 100, kOwn}, true},
        {{120, 100, kOwn}, true},
        {{112, 118, kOwn}, false},  // 21.6
        {{121, 101, kOwn}, false},
        // Another kingdom, even right over the border of a city on the edge.
        {{100, 100, 3}, false},
        {{100, 100, 2}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.target.x) + "," + std::to_string(c.target.y) + "," +
                     std::to_string(c.target.z));
        EXPECT_EQ(world().checkMarchDistance(c.target), c.allowed);
        EXPECT_EQ(shownAlerts(), c.allowed ? Alerts{} : Alerts{"W500018/W500019"});
    }
    GameUser::getInstance()->getVillage()->setY(1023);
    EXPECT_FALSE(world().checkMarchDistance({100, 1, 3}));  // kingdom 3 lies just north
    EXPECT_EQ(shownAlerts(), Alerts{"W500018/W500019"});
}

// At scout speed 2 with k1 1 and k2 60 a tile takes 30 s, 45 s in the war
// zone at a slow-down of 1.5. Kingdom 3 lies directly north of kingdom 1.
TEST_F(MarchTimesTest, TheWarZonePartsOfAPathAreSlowedByItsFactor) {
    const struct {
        const char* name;
        const char* slowDown;
        WorldPoint from, to;
        double seconds;
    } cases[] = {
        {"outside the circle", "1.5", {100, 100, kOwn}, {106, 108, kOwn}, 300},
        {"wholly inside, no slow-down", "1.0", {250, 500, kOwn}, {256, 508, kOwn}, 300},
        {"wholly inside, factor below 1", "0.5", {250, 500, kOwn}, {256, 508, kOwn}, 300},
        {"wholly inside", "1.5", {250, 500, kOwn}, {256, 508, kOwn}, 450},
        {"wholly inside another kingdom", "1.5", {250, 500, 3}, {256, 508, 3}, 450},
        // Start, entry and exit, end: the chord of 79.985 tiles is slowed.
        {"across the circle", "1.5", {200, 500, kOwn}, {300, 520, kOwn}, 4259.18},
        // Three points: start, entry, the end in the centre 40 tiles on.
        {"into the circle", "1.5", {200, 500, kOwn}, {256, 512, kOwn}, 2318.14},
        {"out of the circle", "1.5", {256, 512, kOwn}, {200, 500, kOwn}, 2318.14},
        // Both ends within 40 tiles of their own kingdoms' centres, yet not
        // wholly inside: 28 and 12 tiles slowed, 944 not, over the border.
        {"between two war zones", "1.5", {256, 500, kOwn}, {256, 540, 3}, 30120},
        {"between two war zones, no slow-down", "1", {256, 500, kOwn}, {256, 540, 3}, 29520},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rows rows;
        rows.marchDistance = std::string(R"(k1="1" k2="60" k3="10" k4="4" k5=")") + c.slowDown + "\"";
        load(rows);
        EXPECT_NEAR(world().getMarchTimeWithWarZone(c.from, c.to, 2, 0), c.seconds, 0.05);
        EXPECT_EQ(world().getScoutMarchTime(c.from, c.to), static_cast<int32_t>(std::ceil(c.seconds - 0.05)));
        // A bonus of 100 halves every part.
        EXPECT_NEAR(world().getMarchTimeWithWarZone(c.from, c.to, 2, 100), c.seconds / 2, 0.05);
    }
}

TEST_F(MarchTimesTest, TheDrawnStartMovesAlongThePathByThePositionParameter) {
    const struct {
        double param;
        float x, y;
    } cases[] = {{0, 100, 200}, {0.5, 150, 300}, {0.25, 125, 250}, {0.999, 199.9f, 399.8f},
                 {1, 100, 200}, {1.5, 100, 200}, {-0.1, 100, 200}, {std::numeric_limits<double>::quiet_NaN(), 100, 200}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.param);
        MarchQueue march;
        march.setPositionParam(c.param);
        engine::Vec2 start(100, 200);
        engine::Vec2 end(200, 400);
        world().fixStartPosition(start, end, march);
        EXPECT_NEAR(start.x, c.x, 0.01);
        EXPECT_NEAR(start.y, c.y, 0.01);
        EXPECT_EQ(end, engine::Vec2(200, 400));
    }
    // Across kingdoms the moved start lands in the kingdom it reaches:
    // halfway from y 900 of kingdom 1 to y 100 of kingdom 3 north of it.
    MarchQueue march;
    march.setPositionParam(0.5);
    WorldPoint start{256, 900, kOwn};
    WorldPoint end{256, 100, 3};
    world().fixStartPosition(start, end, march);
    EXPECT_FLOAT_EQ(start.x, 256);
    EXPECT_FLOAT_EQ(start.y, 1012);
    EXPECT_FLOAT_EQ(start.z, 3);
    EXPECT_FLOAT_EQ(end.y, 100);
}

TEST_F(MarchTimesTest, MarchesUnderWayAreTheBusyOnesWhoseEndHasNotPassedByTheServerClock) {
    GameUser* user = GameUser::getInstance();
    const auto march = [user](int id, int status, int64_t endMs) {
        user->addMarchQueue({{"id", id},
                             {"uid", "me"},
                             {"status", status},
                             {"march_type", 2},
                             {"starttime", std::to_string(kNow - 60000)},
                             {"endtime", std::to_string(endMs)}});
    };
    march(1, 1, kNow + 60000);
    march(2, 1, kNow);  // ends now: still counted
    march(3, 1, kNow - 1000);
    march(4, 0, kNow + 60000);
    EXPECT_EQ(world().getAvailableMarchQueueCount(), 2);
    // The server's clock runs 30 s ahead of the client's.
    user->setTimeDiff(30000);
    EXPECT_EQ(world().getAvailableMarchQueueCount(), 1);
    user->setTimeDiff(-5000);
    EXPECT_EQ(world().getAvailableMarchQueueCount(), 3);
}

}  // namespace
