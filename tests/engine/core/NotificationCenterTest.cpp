/*
 * Registers observers under a target address and a name, posts notices, and checks who is called,
 * in what order and what each can read from the notice. Every test takes the center from
 * getInstance. Most observers append a letter to a string, so one comparison shows both the calls
 * made and their order. The later tests post typed objects and check that a read of the wrong kind
 * gives null.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "LogCapture.h"
#include "base/RefCounted.h"
#include "base/Value.h"
#include "core/NotificationCenter.h"

using engine::NotificationCenter;

namespace {
// Only the addresses matter: the first three serve as observer targets, the other two as senders.
// The values are never read.
int g_a, g_b, g_c;
int g_sender, g_other;
}  // namespace

TEST(NotificationCenterTest, DeliversInRegistrationOrderFilteredBySender) {
    NotificationCenter& nc = NotificationCenter::getInstance();
    std::string calls;
    const void* seen = nullptr;
    // B is registered before A, so the expected "BA" can come only from registration order, not
    // from the order of the letters.
    nc.addObserver(
        &g_b,
        [&](const engine::Notice& o) {
            calls += 'B';
            seen = o.address();
        },
        "n");
    nc.addObserver(
        &g_a, [&](const engine::Notice&) { calls += 'A'; }, "n", &g_sender);
    nc.addObserver(
        &g_c, [&](const engine::Notice&) { calls += 'x'; }, "other");

    nc.postNotification("n", &g_sender);
    EXPECT_EQ(calls, "BA");
    EXPECT_EQ(seen, &g_sender);
    calls.clear();
    nc.postNotification("n", &g_other);
    nc.postNotification("n");
    // Both posts reach only B, which named no sender. A asked for g_sender and misses the post
    // from g_other as well as the one with no sender.
    EXPECT_EQ(calls, "BB");
    EXPECT_EQ(seen, nullptr);
}

TEST(NotificationCenterTest, SecondAddOfTargetAndNameIsIgnored) {
    NotificationCenter& nc = NotificationCenter::getInstance();
    std::string calls;
    EXPECT_TRUE(nc.addObserver(
        &g_a, [&](const engine::Notice&) { calls += '1'; }, "n"));
    // The sender filter is not part of the key: the same target and name is refused although this
    // call names a sender, and the first callback stays.
    EXPECT_FALSE(nc.addObserver(
        &g_a, [&](const engine::Notice&) { calls += '2'; }, "n", &g_sender));
    EXPECT_TRUE(nc.addObserver(
        &g_a, [&](const engine::Notice&) { calls += '3'; }, "m"));
    nc.postNotification("n");
    nc.postNotification("m");
    EXPECT_EQ(calls, "13");
    nc.removeObserver(&g_a, "n");
    EXPECT_TRUE(nc.addObserver(
        &g_a, [&](const engine::Notice&) { calls += '4'; }, "n"));
    nc.postNotification("n");
    // Removal frees the key, so the new callback is taken and adds 4 to the earlier 13. Observer 3
    // is silent here because it listens to "m".
    EXPECT_EQ(calls, "134");
}

TEST(NotificationCenterTest, RemovalIfAliveTakesEveryNameOfTheTargetFromTheProcessInstance) {
    NotificationCenter& nc = NotificationCenter::getInstance();
    ASSERT_FALSE(NotificationCenter::isInstanceGone());
    std::string calls;
    nc.addObserver(
        &g_a, [&](const engine::Notice&) { calls += 'a'; }, "n");
    // Registered with a sender filter, to show that removal by target takes filtered observers
    // too.
    nc.addObserver(
        &g_a, [&](const engine::Notice&) { calls += 'A'; }, "m", &g_sender);
    nc.addObserver(
        &g_b, [&](const engine::Notice&) { calls += 'b'; }, "n");
    NotificationCenter::removeAllObserversIfAlive(&g_a);
    nc.postNotification("n");
    nc.postNotification("m", &g_sender);
    EXPECT_EQ(calls, "b");
    EXPECT_FALSE(nc.hasObserver(&g_a, "n"));
    EXPECT_FALSE(nc.hasObserver(&g_a, "m"));
    EXPECT_TRUE(nc.hasObserver(&g_b, "n"));
}

TEST(NotificationCenterTest, RemovalDuringDeliverySkipsTheRemoved) {
    NotificationCenter& nc = NotificationCenter::getInstance();
    std::string calls;
    nc.addObserver(
        &g_a,
        [&](const engine::Notice&) {
            calls += 'A';
            // The callback goes on using its captures on the next line, so it must stay alive
            // until it returns even though it has just been removed.
            nc.removeObserver(&g_a, "n");  // itself
            nc.removeAllObservers(&g_b);   // a later one
        },
        "n");
    nc.addObserver(
        &g_b, [&](const engine::Notice&) { calls += 'B'; }, "n");
    nc.addObserver(
        &g_c, [&](const engine::Notice&) { calls += 'C'; }, "n");
    nc.postNotification("n");
    nc.postNotification("n");
    // The first post gives A, skips the removed B and still reaches C. The second finds only C.
    EXPECT_EQ(calls, "ACC");
    EXPECT_FALSE(nc.hasObserver(&g_b, "n"));
}

TEST(NotificationCenterTest, ObserverAddedDuringDeliveryWaitsForTheNextPost) {
    NotificationCenter& nc = NotificationCenter::getInstance();
    std::string calls;
    nc.addObserver(
        &g_a,
        [&](const engine::Notice&) {
            calls += 'A';
            // This runs at both posts. The second add repeats the target and name and is ignored,
            // so B is called once, not twice.
            nc.addObserver(
                &g_b, [&](const engine::Notice&) { calls += 'B'; }, "n");
            nc.postNotification("inner");  // nested posts are delivered too
        },
        "n");
    nc.addObserver(
        &g_c, [&](const engine::Notice&) { calls += 'i'; }, "inner");
    nc.postNotification("n");
    EXPECT_EQ(calls, "Ai");
    nc.postNotification("n");
    // The second post runs A, then the nested i, then B, which was registered after A and so comes
    // last.
    EXPECT_EQ(calls, "AiAiB");
}

TEST(NotificationCenterTest, PostOffTheGlThreadLogsASoftAssertionAndIsDelivered) {
    NotificationCenter& nc = NotificationCenter::getInstance();
    int calls = 0;
    nc.addObserver(
        &g_a, [&](const engine::Notice&) { ++calls; }, "n");
    LogCapture log;
    nc.postNotification("n");
    EXPECT_EQ(log.errorCount(), 0u);
    std::thread worker([&] { nc.postNotification("n"); });
    // The join puts the worker's increment before the read of calls, so a plain int is enough.
    worker.join();
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(log.contains("\"n\" posted off the GL thread"));
    EXPECT_TRUE(log.contains("function:postNotification line:"));
}

namespace {

// Has no RefCounted base, unlike the screens below, so both sorts of sender are covered.
struct Record {
    int n = 0;
};

class Screen : public engine::RefCounted {};
class ListScreen : public Screen {};

// What one post delivers to an observer reading every kind.
struct Reads {
    engine::Notice::Kind kind = engine::Notice::Kind::Nothing;
    const engine::ValueMap* map = nullptr;
    const engine::Value* value = nullptr;
    Record* record = nullptr;
    Screen* screen = nullptr;
    ListScreen* list = nullptr;
};

}  // namespace

TEST(NotificationCenterTest, AnObserverReadsTheObjectOnlyAsTheKindItWasPostedAs) {
    NotificationCenter& nc = NotificationCenter::getInstance();
    Reads got;
    nc.addObserver(
        &g_a,
        [&](const engine::Notice& notice) {
            // Each post overwrites all six fields, so a null seen after a post comes from that
            // post and is not left over from an earlier one.
            got.kind = notice.kind();
            got.map = notice.map();
            got.value = notice.value();
            got.record = notice.sender<Record>();
            got.screen = notice.sender<Screen>();
            got.list = notice.sender<ListScreen>();
        },
        "kinds");
    const engine::ValueMap map{{"flag", engine::Value(true)}};
    const engine::Value value(7);
    Record record;
    ListScreen list;
    Screen screen;

    nc.postNotification("kinds", &map);
    EXPECT_EQ(got.kind, engine::Notice::Kind::Map);
    EXPECT_EQ(got.map, &map);
    EXPECT_EQ(got.value, nullptr);
    EXPECT_EQ(got.record, nullptr);
    nc.postNotification("kinds", map);
    EXPECT_EQ(got.map, &map) << "by reference as by pointer";

    nc.postNotification("kinds", &value);
    EXPECT_EQ(got.kind, engine::Notice::Kind::Value);
    EXPECT_EQ(got.value, &value);
    EXPECT_EQ(got.map, nullptr);

    nc.postNotification("kinds", &record);
    EXPECT_EQ(got.record, &record);
    EXPECT_EQ(got.map, nullptr);
    EXPECT_EQ(got.screen, nullptr);

    // A counted sender reads as its own class or any base, not as another.
    nc.postNotification("kinds", static_cast<engine::RefCounted*>(&list));
    // The post went through a RefCounted pointer, so the static type cannot tell that this is a
    // ListScreen. The read has to go by the object's real class.
    EXPECT_EQ(got.list, &list);
    EXPECT_EQ(got.screen, &list);
    nc.postNotification("kinds", &screen);
    EXPECT_EQ(got.screen, &screen);
    EXPECT_EQ(got.list, nullptr);

    // The pointer's type still says map, but the kind follows the null value.
    const engine::ValueMap* none = nullptr;
    nc.postNotification("kinds", none);
    EXPECT_EQ(got.kind, engine::Notice::Kind::Nothing) << "a null map is nothing";
    EXPECT_EQ(got.map, nullptr);
    nc.removeAllObservers(&g_a);
}

TEST(NotificationCenterTest, AMismatchedReadLogsOncePerNameAndKind) {
    NotificationCenter& nc = NotificationCenter::getInstance();
    nc.addObserver(
        &g_a, [](const engine::Notice& notice) { EXPECT_EQ(notice.value(), nullptr); }, "mismatch-a");
    nc.addObserver(
        &g_b, [](const engine::Notice& notice) { EXPECT_EQ(notice.value(), nullptr); }, "mismatch-b");
    const engine::ValueMap map;
    LogCapture log;
    // Three wrong reads under one name log a single line, and the other name gets a line of its
    // own. The last post carries no object, so reading it as a value gives null and logs nothing,
    // which leaves two lines.
    for (int i = 0; i < 3; ++i) nc.postNotification("mismatch-a", &map);
    nc.postNotification("mismatch-b", &map);
    nc.postNotification("mismatch-a");
    const std::vector<std::string> lines = log.lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "notice \"mismatch-a\" holds a value map, read as a value");
    EXPECT_EQ(lines[1], "notice \"mismatch-b\" holds a value map, read as a value");
    EXPECT_EQ(log.errorCount(), 0u) << "information, not an error";
    nc.removeAllObservers(&g_a);
    nc.removeAllObservers(&g_b);
}
