/*
 * Checks what Engine::reset leaves behind. The first test fills the clock, scheduler, notification
 * center, director and pool with state, resets, and then looks for the defaults and for callbacks
 * that still fire. The other two cover the functions a reset calls. Those stay registered for the
 * life of the process, so static flags add them once and what they write to is static as well.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/RefCounted.h"
#include "base/ReleasePool.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "core/Engine.h"
#include "core/NotificationCenter.h"
#include "core/ThreadStopHooks.h"

using engine::Director;

namespace {
// Its address is the key for the timers and the observer.
int g_target;
}

TEST(EngineTest, ResetClearsTheRuntimeCore) {
    const std::size_t before = engine::RefCounted::liveObjectCount();
    Director& director = Director::getInstance();
    // This reference and the director's are taken before the reset and used after it, so the test
    // also needs the reset to clear both objects in place and not to replace them.
    engine::Scheduler& scheduler = director.getScheduler();
    int calls = 0;
    engine::Clock::useManualClock(5);
    scheduler.schedule([&](float) { ++calls; }, &g_target, 1.0f, false, "t");
    scheduler.scheduleUpdate([&](float) { ++calls; }, &g_target, 0, false);
    scheduler.runOnGlThread([&] { ++calls; });
    engine::NotificationCenter::getInstance().addObserver(
        &g_target, [&](const engine::Notice&) { ++calls; }, "n");
    director.addFrameHook([&](float) { ++calls; });
    director.setGlView(engine::GlView::create("v"));
    director.setAnimationInterval(0.5);
    director.setDisplayStats(true);
    director.setProjection(engine::Projection::TwoD);
    director.step(1.0f);
    director.stopAnimation();
    (new engine::RefCounted)->autorelease();
    // The step above has already run some of the callbacks. What matters is that this number does
    // not grow after the reset.
    const int ranBefore = calls;

    engine::Engine::reset();

    EXPECT_FALSE(engine::Clock::isManual());
    EXPECT_FALSE(scheduler.isScheduled("t", &g_target));
    EXPECT_FALSE(scheduler.isUpdateScheduled(&g_target));
    EXPECT_EQ(scheduler.queuedFunctionCount(), 0u);
    EXPECT_EQ(director.getGlView(), nullptr);
    EXPECT_EQ(director.getTotalFrames(), 0u);
    EXPECT_DOUBLE_EQ(director.getAnimationInterval(), Director::kDefaultAnimationInterval);
    EXPECT_FALSE(director.isDisplayStats());
    EXPECT_EQ(director.getProjection(), engine::Projection::ThreeD);
    EXPECT_TRUE(director.isAnimating());
    EXPECT_EQ(engine::ReleasePool::getInstance().size(), 0u);
    EXPECT_EQ(engine::RefCounted::liveObjectCount(), before);

    engine::NotificationCenter::getInstance().postNotification("n");
    // 2 s would be enough for the one second timer, and the update and the frame hook would run in
    // any frame. The loop was stopped before the reset, so the frame runs because the reset
    // started it again.
    director.step(2.0f);
    EXPECT_EQ(calls, ranBefore);
}

TEST(EngineTest, ResetRunsTheRegisteredHooksEveryTime) {
    // Registered once for the process; the static keeps the count across resets.
    static int runs = 0;
    static bool registered = false;
    // When the test is repeated in one process, a second registration would make two resets add 4
    // to the count and not 2.
    if (!registered) {
        engine::Engine::addResetHook([] { ++runs; });
        registered = true;
    }
    // Resets made elsewhere in the process run the hook too, so the count is compared with its
    // value here and not with zero.
    const int before = runs;
    engine::Engine::reset();
    engine::Engine::reset();
    EXPECT_EQ(runs, before + 2);
}

TEST(EngineTest, ThreadStopHooksRunBeforeTheResetHooksWhateverTheirAge) {
    // The reset hook is the newer one: newest first alone would run it first.
    static std::vector<std::string> ran;
    static bool registered = false;
    if (!registered) {
        engine::addThreadStopHook([] { ran.push_back("threads stopped"); });
        engine::Engine::addResetHook([] { ran.push_back("instance dropped"); });
        registered = true;
    }
    // Drops what earlier resets wrote, when the test is run more than once in a process.
    ran.clear();
    engine::Engine::reset();
    EXPECT_EQ(ran, (std::vector<std::string>{"threads stopped", "instance dropped"}));
}
