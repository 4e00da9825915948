// The player's hero as the world popups read it: where it is, the energy it
// has regained since its record came, and the badge and frame names.

#include <gtest/gtest.h>

#include <memory>

#include "Constants/CommonUtils.h"
#include "Controller/HeroController.h"
#include "Controller/ResourceController.h"
#include "Data/GameUser.h"
#include "Data/Hero/General.h"
#include "Logic/Account/AccountManager.h"
#include "Logic/User/UserManager.h"
#include "Plugin/ExtensionHandler.h"
#include "core/Clock.h"
#include "core/Director.h"

namespace {

class HeroControllerEnergyTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Clock::useManualClock(5000000); }
    void TearDown() override { GameUser::getInstance()->resetAllData(); }

    static std::shared_ptr<General> hero(int status) {
        auto general = std::make_shared<General>();
        general->setStatus(status);
        GameUser::getInstance()->setGeneral(general);
        return general;
    }
};

TEST_F(HeroControllerEnergyTest, TheHerosPlaceFollowsItsStatus) {
    struct Case {
        int status;
        bool inTown, outside, dead, captured;
    };
    const Case cases[] = {{0, true, false, false, false}, {1, false, true, false, false},
                          {5, false, true, false, false}, {2, false, false, false, true},
                          {3, false, false, true, false}, {4, false, false, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        hero(c.status);
        EXPECT_EQ(HeroController::isGeneralInTown(), c.inTown);
        EXPECT_EQ(HeroController::isGeneralOutside(), c.outside);
        EXPECT_EQ(HeroController::isGeneralDeath(), c.dead);
        EXPECT_EQ(HeroController::isGeneralCaputured(), c.captured);
    }
}

// On the time since the record came, the steady reading: the server clock's
// estimate, a day off here, plays no part.
TEST_F(HeroControllerEnergyTest, EnergyGrowsWithTheSteadyTimeUpToTheMaximum) {
    struct Case {
        const char* label;
        int stored;
        double speed;
        int64_t elapsedMs;
        int expected;
    };
    const Case cases[] = {
        {"just received", 100, 0.5, 0, 100},
        {"ten seconds later", 100, 0.5, 10000, 105},
        {"half an energy is not yet one", 100, 0.5, 1000, 100},
        {"held at the maximum", 195, 1.0, 60000, 200},
        {"a received value above the maximum is held at it", 250, 1.0, 0, 200},
        {"an update time after now regains nothing", 100, 1.0, -5000, 100},
    };
    GameUser::getInstance()->setTimeDiff(24 * 3600 * 1000LL);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::shared_ptr<General> general = hero(0);
        general->setPhysical(c.stored);
        general->setPhysicalMax(200);
        general->setEnergySpeed(c.speed);
        general->setPhysicalUpdateTime(engine::Clock::steadyMillis() - c.elapsedMs);
        EXPECT_EQ(HeroController::getRealtimePhysical(), c.expected);
        EXPECT_DOUBLE_EQ(HeroController::getActualEnergySpeed(), c.speed);
    }
}

// The hero's record comes with a reload stamped a day ahead, after the stamp
// taken since the reset; then right stamps put the clock right. The energy
// shown and the energy a march may take regain on the time since the record
// came, as without the wrong stamp: 60 of 100 at 0.05 a second.
TEST_F(HeroControllerEnergyTest, AfterAReloadStampedADayAheadTheEnergyRegainsAsWithoutIt) {
    constexpr int64_t kDay = 24 * 3600 * 1000LL;
    AccountManager::getInstance();  // its "ereload" answer carries the hero
    UserManager::getInstance();     // its push "pmui" carries the server's time
    ExtensionHandler* dispatch = ExtensionHandler::getInstance();
    const auto deliver = [dispatch](const char* code, const engine::ValueMap& params) {
        dispatch->handle({{"cmd", code}, {"params", params}});
        engine::Director::getInstance().step(0.0f);
    };
    // The server's time, on the steady reading.
    const auto truth = [] { return engine::Clock::steadyMillis() + 7000; };
    GameUser::getInstance()->resetAllData();
    deliver("pmui", {{"timestamp", std::to_string(truth())}});
    deliver("ereload", {{"timestamp", std::to_string(truth() + kDay)},
                        {"user", engine::ValueMap{{"id", "lord-1"}}},
                        {"general", engine::ValueMap{{"target_id", "lord-1"}, {"physical", 60},
                                                     {"physical_max", 100}, {"energy_speed", 0.05}}},
                        {"village", engine::ValueMap{}},
                        {"queue", engine::ValueMap{{"march_queue", engine::ValueVector{}}}}});
    ASSERT_NE(GameUser::getInstance()->getGeneral(), nullptr);
    const struct {
        int64_t second;  // since the record came
        bool putRight;   // right stamps come first
        int energy;
    } reads[] = {{0, false, 60}, {20, false, 61}, {40, true, 62}, {100, false, 65}, {790, false, 99},
                 {800, false, 100}, {900, false, 100}};
    int64_t elapsed = 0;
    for (const auto& r : reads) {
        SCOPED_TRACE(r.second);
        engine::Clock::advance((r.second - elapsed) * 1000);
        elapsed = r.second;
        // Two, as a clock a day off would need to be put right.
        for (int n = 0; r.putRight && n < 2; ++n) deliver("pmui", {{"timestamp", std::to_string(truth())}});
        EXPECT_EQ(HeroController::getRealtimePhysical(), r.energy);
    }
    EXPECT_EQ(GameUser::correctedNow(), truth());
}

TEST_F(HeroControllerEnergyTest, WithoutAHeroThereIsNoEnergy) {
    GameUser::getInstance()->setGeneral(nullptr);
    EXPECT_EQ(HeroController::getRealtimePhysical(), 0);
    EXPECT_EQ(HeroController::getActualEnergySpeed(), 0);
    EXPECT_FALSE(HeroController::isGeneralOutside());
}

TEST(ResourceControllerBadgesTest, VipAndQualityNames) {
    EXPECT_EQ(ResourceController::getVipRankIcon(4), "vip_rank_4");
    EXPECT_EQ(ResourceController::getQualityBackground(0), "icon_bg1");
    EXPECT_EQ(ResourceController::getQualityBackground(2), "icon_bg3");
}

}  // namespace
