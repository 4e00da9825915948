/*
 * Checks the director's frame loop: what a frame runs and in which order, how long it is taken to
 * be, and when it is refused. step is given its delta, while mainLoop works it out from the Clock;
 * both return whether a frame ran. Scheduler callbacks and frame hooks record the frame into
 * locals they capture by reference. Several tests count frames from zero, so they need a director
 * in its starting state.
 */
#include <gtest/gtest.h>

#include <string>

#include "LogCapture.h"
#include "base/RefCounted.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "core/Engine.h"

using engine::Clock;
using engine::Director;

namespace {

// Adds nothing to its base: it is one object whose life can be followed in the live object count.
struct Probe : engine::RefCounted {};
// Its address is the key the callbacks are scheduled under; the value is not read.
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
            // The step moves the manual clock by its delta first: 1000 ms and 0.5 s make 1500.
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
    // The probe released into the pool during the tick is still alive in the hook. The pool is
    // drained after the hooks, so the count is back at its start once step returns.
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
    // A refused step leaves no trace: the timer, the frame count and the manual clock stay where
    // they were.
    EXPECT_FALSE(director.step(3.0f));
    EXPECT_FALSE(director.mainLoop());
    EXPECT_EQ(fires, 0);
    EXPECT_EQ(director.getTotalFrames(), 0u);
    EXPECT_EQ(Clock::nowMillis(), 0);

    director.startAnimation();
    EXPECT_TRUE(director.step(3.0f));
    // One step of 3 s fires a one second timer three times. Six would mean that the refused 3 s
    // had been saved up.
    EXPECT_EQ(fires, 3);
}

TEST(DirectorTest, MainLoopUsesTheClocksElapsedTime) {
    Clock::useManualClock(0);
    Director& director = Director::getInstance();
    std::vector<float> dts;
    director.addFrameHook([&](float dt) { dts.push_back(dt); });
    director.mainLoop();  // first frame: no previous one
    Clock::advance(75);
    director.mainLoop();
    // The step moves the clock by 100 ms and becomes the previous frame, so the 40 ms after it
    // give 0.04 and not 0.14.
    director.step(0.1f);  // a step counts as a frame for the next delta
    Clock::advance(40);
    director.mainLoop();
    director.stopAnimation();
    Clock::advance(60000);
    director.startAnimation();
    director.mainLoop();  // the time spent stopped is not a delta
    Clock::setMillis(0);
    director.mainLoop();  // the clock went back: no negative delta
    // Comparing vectors compares the floats exactly, with no tolerance, so the deltas must come
    // out as the very floats these literals give.
    EXPECT_EQ(dts, std::vector<float>({0.0f, 0.075f, 0.1f, 0.04f, 0.0f, 0.0f}));
}

// The device clock jumping forward (by hand, or by a resumed device) is one
// frame of a tenth of a second at most: the scene's updates, actions and
// timers see that much, whatever the jump, and the frames after it the clock's
// time again.
TEST(DirectorTest, AForwardJumpOfTheClockIsOneFrameOfATenthOfASecondAtMost) {
    struct Case {
        const char* what;
        int64_t jumpMs;
        float dt;
    };
    // 10LL carries the product in 64 bits: ten years are 315360000000 ms.
    const int64_t kTenYearsMs = 10LL * 365 * 24 * 3600 * 1000;
    const Case cases[] = {
        {"a frame a little long", 99, 0.099f},
        {"a frame just past the bound", 101, 0.1f},
        {"a second", 1000, 0.1f},
        {"a day", 24LL * 3600 * 1000, 0.1f},
        {"ten years", kTenYearsMs, 0.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clock::useManualClock(1000);
        Director& director = Director::getInstance();
        engine::Scheduler& scheduler = director.getScheduler();
        int everySecond = 0, sixtyASecond = 0, everyFrame = 0;
        float updateDt = -1.0f;
        scheduler.schedule([&](float) { ++everySecond; }, &g_target, 1.0f, false, "second");
        scheduler.schedule([&](float) { ++sixtyASecond; }, &g_target, 1.0f / 60, false, "sixtieth");
        scheduler.schedule([&](float) { ++everyFrame; }, &g_target, 0.0f, false, "frame");
        scheduler.scheduleUpdate([&](float dt) { updateDt = dt; }, &g_target, 0, false);
        director.mainLoop();
        // The first mainLoop has no previous frame and its delta is 0, yet the timer with interval
        // 0 may already have counted it. The counters start again here so that they show the
        // jump's frame alone.
        everySecond = sixtyASecond = everyFrame = 0;

        Clock::advance(c.jumpMs);
        director.mainLoop();
        EXPECT_FLOAT_EQ(director.getDeltaTime(), c.dt);
        EXPECT_FLOAT_EQ(updateDt, c.dt);
        // The timers get the bounded 0.1 s and not the jump: that is short of the one second
        // interval and holds six intervals of a sixtieth at most. Ten years of catching up would
        // be hundreds of millions of calls in the one second timer.
        EXPECT_EQ(everySecond, 0);
        EXPECT_LE(sixtyASecond, 6);
        EXPECT_EQ(everyFrame, 1);
        EXPECT_EQ(director.getTotalFrames(), 2u);

        Clock::advance(16);
        director.mainLoop();
        // The part of the jump that was cut off is not carried over: 16 ms later the delta is
        // 0.016 again.
        EXPECT_FLOAT_EQ(director.getDeltaTime(), 0.016f);
        // The loop runs in one test, so the reset takes the timers off and sets the frame count
        // back. Without it the next case would not count two frames, and callbacks would be left
        // holding references to this round's locals.
        engine::Engine::reset();
    }
}

TEST(DirectorTest, NestedStepIsRefused) {
    Director& director = Director::getInstance();
    LogCapture log;
    bool nested = true;
    // nested starts as true, so a false afterwards proves that the hook ran and was refused. A
    // nested step that was accepted would call this hook again, and so on without end.
    director.addFrameHook([&](float) { nested = director.step(1.0f); });
    EXPECT_TRUE(director.step(1.0f));
    EXPECT_FALSE(nested);
    EXPECT_EQ(director.getTotalFrames(), 1u);
    EXPECT_GE(log.errorCount(), 1u);
}

TEST(DirectorTest, FrameHookRemovedDuringAFrameIsNotCalledLaterInIt) {
    Director& director = Director::getInstance();
    std::string calls;
    // Captured by reference because the first hook needs an id that exists once the second has
    // been added. In the second frame that id is already gone, and removing it again changes
    // nothing.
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
    // Two refused values count four errors, two for each, and the interval keeps its last good
    // value.
    EXPECT_EQ(log.errorCount(), 4u);
}

TEST(DirectorTest, EndInvalidatesUntilReset) {
    Director& director = Director::getInstance();
    EXPECT_TRUE(director.isValid());
    director.end();
    EXPECT_FALSE(director.isValid());
    // After end a step returns false, as it does on a stopped loop.
    EXPECT_FALSE(director.step(1.0f));
}
