/*
 * Checks that a ParticleSystem takes its settings from a plist file and ends by itself after its
 * duration. The first test reads the values of one file and tries a missing and an empty name; the
 * second steps time past the duration and waits for the automatic removal.
 */
#include "2d/ParticleSystem.h"

#include <gtest/gtest.h>

#include "LogCapture.h"
#include "SpriteStage.h"

using namespace engine;

namespace {
class ParticleSystemTest : public SpriteStage {};
}  // namespace

TEST_F(ParticleSystemTest, ReadsItsFileAndRefusesAMissingOne) {
    LogCapture log;
    EXPECT_EQ(ParticleSystem::create("particles/absent.plist"), nullptr);
    EXPECT_EQ(ParticleSystem::create(""), nullptr);
    ParticleSystem* rain = ParticleSystem::create("particles/rain.plist");
    ASSERT_NE(rain, nullptr);
    EXPECT_EQ(rain->getTotalParticles(), 120);
    EXPECT_FLOAT_EQ(rain->getDuration(), 2.0f);
    EXPECT_EQ(rain->getTextureFileName(), "rain.png");
    EXPECT_EQ(rain->getPositionType(), ParticleSystem::PositionType::Relative);
    EXPECT_TRUE(rain->isActive());
}

TEST_F(ParticleSystemTest, ResetsAreCountedAndTheDurationEndsTheSystem) {
    ParticleSystem* rain = ParticleSystem::create("particles/rain.plist");
    ASSERT_NE(rain, nullptr);
    rain->setAutoRemoveOnFinish(true);
    scene->addChild(rain);
    rain->setPositionType(ParticleSystem::PositionType::Grouped);
    rain->stopSystem();
    EXPECT_FALSE(rain->isActive());
    rain->resetSystem();
    rain->resetSystem();
    EXPECT_TRUE(rain->isActive());
    // A reset counts even when the system is already active, as on the second call.
    EXPECT_EQ(rain->getResetCount(), 2);

    step(1.5f);
    EXPECT_TRUE(rain->isActive());
    rain->resetSystem();  // starts its time again
    step(1.5f);
    // The duration is 2 seconds. Without the reset, 1.5 + 1.5 = 3 would have ended the system.
    EXPECT_TRUE(rain->isActive());
    EXPECT_EQ(rain->getParent(), scene);
    // Brings the time since the last reset to 1.5 + 0.5 = 2.0, the full duration.
    step(0.5f);
    EXPECT_EQ(scene->getChildrenCount(), 0u);  // finished and removed itself
}
