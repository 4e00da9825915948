#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "LogCapture.h"
#include "core/NotificationCenter.h"

using engine::NotificationCenter;

namespace {
int g_a, g_b, g_c;
int g_sender, g_other;
}  // namespace

TEST(NotificationCenterTest, DeliversInRegistrationOrderFilteredBySender) {
    NotificationCenter& nc = NotificationCenter::getInstance();
    std::string calls;
    void* seen = nullptr;
    nc.addObserver(&g_b, [&](void* o) { calls += 'B'; seen = o; }, "n");
    nc.addObserver(&g_a, [&](void*) { calls += 'A'; }, "n", &g_sender);
    nc.addObserver(&g_c, [&](void*) { calls += 'x'; }, "other");

    nc.postNotification("n", &g_sender);
    EXPECT_EQ(calls, "BA");
    EXPECT_EQ(seen, &g_sender);
    calls.clear();
    nc.postNotification("n", &g_other);
    nc.postNotification("n");
    EXPECT_EQ(calls, "BB");
    EXPECT_EQ(seen, nullptr);
}

TEST(NotificationCenterTest, SecondAddOfTargetAndNameIsIgnored) {
    NotificationCenter& nc = NotificationCenter::getInstance();
    std::string calls;
    EXPECT_TRUE(nc.addObserver(&g_a, [&](void*) { calls += '1'; }, "n"));
    EXPECT_FALSE(nc.addObserver(&g_a, [&](void*) { calls += '2'; }, "n", &g_sender));
    EXPECT_TRUE(nc.addObserver(&g_a, [&](void*) { calls += '3'; }, "m"));
    nc.postNotification("n");
    nc.postNotification("m");
    EXPECT_EQ(calls, "13");
    nc.removeObserver(&g_a, "n");
    EXPECT_TRUE(nc.addObserver(&g_a, [&](void*) { calls += '4'; }, "n"));
    nc.postNotification("n");
    EXPECT_EQ(calls, "134");
}

TEST(NotificationCenterTest, RemovalDuringDeliverySkipsTheRemoved) {
    NotificationCenter& nc = NotificationCenter::getInstance();
    std::string calls;
    nc.addObserver(&g_a, [&](void*) {
        calls += 'A';
        nc.removeObserver(&g_a, "n");  // itself
        nc.removeAllObservers(&g_b);   // a later one
    }, "n");
    nc.addObserver(&g_b, [&](void*) { calls += 'B'; }, "n");
    nc.addObserver(&g_c, [&](void*) { calls += 'C'; }, "n");
    nc.postNotification("n");
    nc.postNotification("n");
    EXPECT_EQ(calls, "ACC");
    EXPECT_FALSE(nc.hasObserver(&g_b, "n"));
}

TEST(NotificationCenterTest, ObserverAddedDuringDeliveryWaitsForTheNextPost) {
    NotificationCenter& nc = NotificationCenter::getInstance();
    std::string calls;
    nc.addObserver(&g_a, [&](void*) {
        calls += 'A';
        nc.addObserver(&g_b, [&](void*) { calls += 'B'; }, "n");
        nc.postNotification("inner");  // nested posts are delivered too
    }, "n");
    nc.addObserver(&g_c, [&](void*) { calls += 'i'; }, "inner");
    nc.postNotification("n");
    EXPECT_EQ(calls, "Ai");
    nc.postNotification("n");
    EXPECT_EQ(calls, "AiAiB");
}

TEST(NotificationCenterTest, PostOffTheGlThreadLogsASoftAssertionAndIsDelivered) {
    NotificationCenter& nc = NotificationCenter::getInstance();
    int calls = 0;
    nc.addObserver(&g_a, [&](void*) { ++calls; }, "n");
    LogCapture log;
    nc.postNotification("n");
    EXPECT_EQ(log.errorCount(), 0u);
    std::thread worker([&] { nc.postNotification("n"); });
    worker.join();
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(log.contains("\"n\" posted off the GL thread"));
    EXPECT_TRUE(log.contains("function:postNotification line:"));
}
