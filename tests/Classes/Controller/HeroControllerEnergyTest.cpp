// The player's hero as the world popups read it: where it is, the energy it
// has regained by the server clock, and the badge and frame names.

#include <gtest/gtest.h>

#include <memory>

#include "Constants/CommonUtils.h"
#include "Controller/HeroController.h"
#include "Controller/ResourceController.h"
#include "Data/GameUser.h"
#include "Data/Hero/General.h"
#include "core/Clock.h"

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

TEST_F(HeroControllerEnergyTest, EnergyGrowsWithTheServerClockUpToTheMaximum) {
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
        {"a stamp in the future regains nothing", 100, 1.0, -5000, 100},
    };
    GameUser::getInstance()->setTimeDiff(3000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::shared_ptr<General> general = hero(0);
        general->setPhysical(c.stored);
        general->setPhysicalMax(200);
        general->setEnergySpeed(c.speed);
        general->setPhysicalUpdateTime(client_timestamp() + 3000 - c.elapsedMs);
        EXPECT_EQ(HeroController::getRealtimePhysical(), c.expected);
        EXPECT_DOUBLE_EQ(HeroController::getActualEnergySpeed(), c.speed);
    }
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
