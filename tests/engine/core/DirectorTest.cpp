#include <gtest/gtest.h>

#include <string>

#include "LogCapture.h"
#include "base/RefCounted.h"
#include "core/Clock.h"
#include "core/Director.h"

using engine::Clock;
using engine::Director;

namespace {

struct Probe : engine::RefCounted {};
int g_target;

}  // namespace

TEST(DirectorTest, AFrameRunsQueueTickHooksThenDrainsThePool) {
    Clock::useManualClock(1000);
    Director& director = Director::getInstance();
    std::string calls;
    std::size_t liveInHook = 0;
    const std::size_t before = engine::RefCounted::liveObjectCount();
    director.getScheduler().schedule(
        [&](float dt) {
            calls += 'T';
            EXPECT_FLOAT_EQ(dt, 0.5f);
            EXPECT_EQ(Clock::nowMillis(), 1500);  // the clock moved before the tick
            (new Probe)->autorelease();
        },
        &g_target, 0.5f, 0, 0.0f, false, "t");
    director.getScheduler().runOnGlThread([&] { calls += 'Q'; });
    director.addFrameHook([&](float) {
        calls += 'H';
        liveInHook = engine::RefCounted::liveObjectCount();
    });

    EXPECT_TRUE(director.step(0.5f));
    EXPECT_EQ(calls, "QTH");
    EXPECT_EQ(liveInHook, before + 1);
    EXPECT_EQ(engine::RefCounted::liveObjectCount(), before);
    EXPECT_EQ(director.getTotalFrames(), 1u);
    EXPECT_FLOAT_EQ(director.getDeltaTime(), 0.5f);
}

TEST(DirectorTest, StoppedLoopIgnoresSteps) {
    Clock::useManualClock(0);
    Director& director = Director::getInstance();
    int fires = 0;
    director.getScheduler().schedule([&](float) { ++fires; }, &g_target, 1.0f, false, "t");
    director.stopAnimation();
    EXPECT_FALSE(director.step(3.0f));
    EXPECT_FALSE(director.mainLoop());
    EXPECT_EQ(fires, 0);
    EXPECT_EQ(director.getTotalFrames(), 0u);
    EXPECT_EQ(Clock::nowMillis(), 0);

    director.startAnimation();
    EXPECT_TRUE(director.step(3.0f));
    EXPECT_EQ(fires, 3);
}

TEST(DirectorTest, MainLoopUsesTheClocksElapsedTime) {
    Clock::useManualClock(0);
    Director& director = Director::getInstance();
    std::vector<float> dts;
    director.addFrameHook([&](float dt) { dts.push_back(dt); });
    director.mainLoop();  // first frame: no previous one
    Clock::advance(250);
    director.mainLoop();
    director.step(0.1f);  // a step counts as a frame for the next delta
    Clock::advance(40);
    director.mainLoop();
    director.stopAnimation();
    Clock::advance(60000);
    director.startAnimation();
    director.mainLoop();  // the time spent stopped is not a delta
    Clock::setMillis(0);
    director.mainLoop();  // the clock went back: no negative delta
    EXPECT_EQ(dts, std::vector<float>({0.0f, 0.25f, 0.1f, 0.04f, 0.0f, 0.0f}));
}

TEST(DirectorTest, NestedStepIsRefused) {
    Director& director = Director::getInstance();
    LogCapture log;
    bool nested = true;
    director.addFrameHook([&](float) { nested = director.step(1.0f); });
    EXPECT_TRUE(director.step(1.0f));
    EXPECT_FALSE(nested);
    EXPECT_EQ(director.getTotalFrames(), 1u);
    EXPECT_GE(log.errorCount(), 1u);
}

TEST(DirectorTest, FrameHookRemovedDuringAFrameIsNotCalledLaterInIt) {
    Director& director = Director::getInstance();
    std::string calls;
    int second = 0;
    director.addFrameHook([&](float) {
        calls += 'A';
        director.removeFrameHook(second);
    });
    second = director.addFrameHook([&](float) { calls += 'B'; });
    director.step(0.0f);
    director.step(0.0f);
    EXPECT_EQ(calls, "AA");
}

TEST(DirectorTest, UnusableAnimationIntervalIsRefused) {
    Director& director = Director::getInstance();
    LogCapture log;
    director.setAnimationInterval(1.0 / 30);
    director.setAnimationInterval(0.0);
    director.setAnimationInterval(-1.0);
    EXPECT_DOUBLE_EQ(director.getAnimationInterval(), 1.0 / 30);
    EXPECT_EQ(log.errorCount(), 4u);
}

TEST(DirectorTest, EndInvalidatesUntilReset) {
    Director& director = Director::getInstance();
    EXPECT_TRUE(director.isValid());
    director.end();
    EXPECT_FALSE(director.isValid());
    EXPECT_FALSE(director.step(1.0f));
}
