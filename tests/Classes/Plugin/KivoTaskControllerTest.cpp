/*
 * Checks that KivoTaskController posts queued tasks as notifications, one per tick and in the
 * order they were added. The fixture runs on a manual clock and observes three names, noting the
 * values and the time of each post. A test queues tasks with addTask and then steps the director
 * in 50 ms frames; a tick comes every 100 ms, so two frames release one task.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Plugin/KivoTaskController.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"

namespace {

using engine::Value;
using engine::ValueMap;

struct Post {
    std::string name;
    ValueMap values;
    // Milliseconds since kStartMs, so a post on the first tick reads 100.
    int64_t atMs;
};

class KivoTaskControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Clock::useManualClock(kStartMs);
        for (const char* name : {"t1", "t2", "t3"}) {
            const std::string n = name;
            engine::NotificationCenter::getInstance().addObserver(
                this,
                [this, n](const engine::Notice& object) {
                    posts.push_back({n, *object.map(), engine::Clock::nowMillis() - kStartMs});
                },
                n);
        }
    }
    // Steps the director in 50 ms frames.
    void frames(int count) {
        for (int i = 0; i < count; ++i) engine::Director::getInstance().step(0.05f);
    }
    bool ticking() const {
        return engine::Director::getInstance().getScheduler().isScheduled(KivoTaskController::kTickKey,
                                                                          KivoTaskController::getInstance());
    }

    static constexpr int64_t kStartMs = 1000000;
    KivoTaskController& controller = *KivoTaskController::getInstance();
    std::vector<Post> posts;
};

TEST_F(KivoTaskControllerTest, OneTaskPerTickInOrder) {
    controller.addTask("t1", {{"id", Value("a")}});
    controller.addTask("t2", {{"id", Value("b")}});
    controller.addTask("t3", {{"id", Value("c")}});
    EXPECT_TRUE(posts.empty());  // nothing before the first tick

    // One frame is half a tick, so nothing is due yet. Seven more reach 400 ms, past the ticks at
    // 100, 200 and 300 that release the three tasks.
    frames(1);
    EXPECT_TRUE(posts.empty());
    frames(7);
    ASSERT_EQ(posts.size(), 3u);
    EXPECT_EQ(posts[0].name, "t1");
    EXPECT_EQ(posts[1].name, "t2");
    EXPECT_EQ(posts[2].name, "t3");
    EXPECT_EQ(posts[0].atMs, 100);
    EXPECT_EQ(posts[1].atMs - posts[0].atMs, 100);
    EXPECT_EQ(posts[2].atMs - posts[0].atMs, 200);
    EXPECT_EQ(posts[2].values, (ValueMap{{"id", Value("c")}}));
    // Each task was posted once and is gone.
    frames(10);
    EXPECT_EQ(posts.size(), 3u);
}

TEST_F(KivoTaskControllerTest, EmptyTicksPostNothingAndKeepRunning) {
    // The timer starts with the first addTask and goes on when the queue is empty, so t2 below is
    // picked up by a tick that is already running.
    EXPECT_FALSE(ticking());
    controller.addTask("t1", {});
    frames(2);
    ASSERT_EQ(posts.size(), 1u);
    frames(10);
    EXPECT_EQ(posts.size(), 1u);
    EXPECT_TRUE(ticking());

    controller.addTask("t2", {});
    frames(2);
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_EQ(posts[1].name, "t2");
}

TEST_F(KivoTaskControllerTest, ObserverSeesTheValuesAsQueued) {
    ValueMap values{{"id", Value("img")}};
    controller.addTask("t1", values);
    // Changed after queuing but before the tick: the observer still sees img because the task
    // holds its own copy.
    values["id"] = Value("changed");
    frames(2);
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].values, (ValueMap{{"id", Value("img")}}));
}

}  // namespace
