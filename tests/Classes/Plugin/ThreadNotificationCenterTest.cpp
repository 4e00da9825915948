/*
 * Drives the notification centre with two recorders that note the address of each object delivered
 * to them. Posting calls the observers before it returns, so the tests compare counts right after
 * a post. They cover sender filters, duplicates, registrations changed during a delivery, removal,
 * refused arguments and concurrent use. The centre is one shared instance, so the fixture takes
 * its recorders out after each test.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Plugin/ThreadNotificationCenter.h"

namespace {

// A target that records the objects its callback received.
class Recorder : public engine::RefCounted {
public:
    // The action runs with the mutex held, and std::mutex is not recursive. An action must
    // therefore not call objects() or calls() on its own recorder, nor post anything that comes
    // back to it.
    void onNote(const engine::Notice& object) {
        std::lock_guard<std::mutex> lock(mutex_);
        objects_.push_back(object.address());
        if (action) action();
    }
    // Returns a copy made under the lock, so a caller can compare it while other threads still
    // deliver.
    std::vector<const void*> objects() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return objects_;
    }
    std::size_t calls() const { return objects().size(); }

    // Optional hook, empty by default, that lets a test change registrations in the middle of a
    // delivery. Set it before posting, since assigning it takes no lock.
    std::function<void()> action;

private:
    mutable std::mutex mutex_;
    std::vector<const void*> objects_;
};

const ThreadNotificationSelector kOnNote = THREAD_NOTIFICATION_SELECTOR(Recorder::onNote);

class ThreadNotificationCenterTest : public ::testing::Test {
protected:
    ThreadNotificationCenter& centre = *ThreadNotificationCenter::getInstance();
    Recorder a, b;
    // The centre outlives the recorders, which are members of the fixture, so whatever a test left
    // registered must go before they are destroyed.
    void TearDown() override {
        centre.removeAllObservers(&a);
        centre.removeAllObservers(&b);
    }
};

TEST_F(ThreadNotificationCenterTest, NameWithoutObserversOrEmptyDeliversNothing) {
    centre.addObserver(&a, kOnNote, "n");
    centre.postNotification("other");
    centre.postNotification("");
    EXPECT_EQ(a.calls(), 0u);
}

TEST_F(ThreadNotificationCenterTest, SenderFilterAndDefaultArgument) {
    // These serve as identities: the addresses are compared and the values do not matter.
    int sender = 0, other = 0, payload = 0;
    centre.addObserver(&a, kOnNote, "n", &sender);  // filtered
    centre.addObserver(&b, kOnNote, "n");            // takes all

    centre.postNotification("n", &sender);
    centre.postNotification("n", &other);
    centre.postNotification("n");  // no object: both get the empty notice
    centre.postNotification("n", &payload);

    // The filter lets through its own sender and the post without an object, and drops &other and
    // &payload. The comparison also fixes the order of arrival.
    EXPECT_EQ(a.objects(), (std::vector<const void*>{&sender, nullptr}));
    EXPECT_EQ(b.objects(), (std::vector<const void*>{&sender, &other, nullptr, &payload}));
}

TEST_F(ThreadNotificationCenterTest, DuplicateRegistrationIsCalledTwiceAndRemovedOneAtATime) {
    centre.addObserver(&a, kOnNote, "n");
    centre.addObserver(&a, kOnNote, "n");
    centre.postNotification("n");
    EXPECT_EQ(a.calls(), 2u);

    // Takes away one of the two registrations, so the next post adds one call: 2 + 1 = 3.
    centre.removeObserver(&a, "n");
    centre.postNotification("n");
    EXPECT_EQ(a.calls(), 3u);
}

TEST_F(ThreadNotificationCenterTest, RemovedDuringDeliveryIsStillCalledOnce) {
    centre.addObserver(&a, kOnNote, "n");
    centre.addObserver(&b, kOnNote, "n");
    // The first observer removes the second before its turn. The running post still reaches b, so
    // a removal takes effect from the next post.
    a.action = [this] { centre.removeObserver(&b, "n"); };

    centre.postNotification("n");
    EXPECT_EQ(b.calls(), 1u);
    centre.postNotification("n");
    EXPECT_EQ(a.calls(), 2u);
    EXPECT_EQ(b.calls(), 1u);
}

TEST_F(ThreadNotificationCenterTest, AddedDuringDeliveryWaitsForTheNextPost) {
    centre.addObserver(&a, kOnNote, "n");
    a.action = [this] {
        centre.addObserver(&b, kOnNote, "n");
        a.action = nullptr;
    };
    centre.postNotification("n");
    EXPECT_EQ(b.calls(), 0u);
    centre.postNotification("n");
    EXPECT_EQ(b.calls(), 1u);
}

TEST_F(ThreadNotificationCenterTest, RemoveAllByNameAndByTarget) {
    centre.addObserver(&a, kOnNote, "n");
    centre.addObserver(&b, kOnNote, "n");
    centre.addObserver(&a, kOnNote, "m");
    // The string form removes by name and the pointer form below by target; both return how many
    // registrations went.
    EXPECT_EQ(centre.removeAllObservers(std::string("none")), 0);
    EXPECT_EQ(centre.removeAllObservers(std::string("n")), 2);
    centre.postNotification("n");
    EXPECT_EQ(a.calls() + b.calls(), 0u);

    // The registration of a under "n" went with the name, so "m" is the one left to count.
    EXPECT_EQ(centre.removeAllObservers(&a), 1);
    EXPECT_EQ(centre.removeAllObservers(&a), 0);
}

TEST_F(ThreadNotificationCenterTest, InvalidRegistrationsAndRemovalsChangeNothing) {
    // Compared with a starting count rather than zero, because the shared centre may hold other
    // observers.
    const std::size_t before = centre.observerCount();
    centre.addObserver(&a, kOnNote, "");
    centre.addObserver(nullptr, kOnNote, "n");
    centre.addObserver(&a, nullptr, "n");
    EXPECT_EQ(centre.observerCount(), before);

    // One valid registration, then three removals that match nothing: an empty name, a null target
    // and a target that is not registered.
    centre.addObserver(&a, kOnNote, "n");
    centre.removeObserver(&a, "");
    centre.removeObserver(nullptr, "n");
    centre.removeObserver(&b, "n");
    centre.postNotification("n");
    EXPECT_EQ(a.calls(), 1u);
}

TEST_F(ThreadNotificationCenterTest, ObserverPerformSelectorPassesTheNoticeAsItCame) {
    int sender = 0, object = 0;
    // Calling the observer directly bypasses the centre's filter. The stored sender neither blocks
    // another object nor stands in for a null one.
    ThreadNotificationObserver withSender(&a, kOnNote, "n", &sender);
    ThreadNotificationObserver without(&a, kOnNote, "n", nullptr);
    withSender.performSelector(nullptr);
    withSender.performSelector(engine::Notice::of(&object));
    without.performSelector(nullptr);
    EXPECT_EQ(a.objects(), (std::vector<const void*>{nullptr, &object, nullptr}));
    EXPECT_EQ(withSender.getHandler(), 0);
    withSender.setHandler(7);
    EXPECT_EQ(withSender.getHandler(), 7);
}

TEST_F(ThreadNotificationCenterTest, ConcurrentPostsAndRegistrations) {
    centre.addObserver(&a, kOnNote, "n");
    constexpr int kPosts = 300;
    // Holds all four threads back until they exist, so that posts and registrations overlap.
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < 3; ++t) {
        threads.emplace_back([&] {
            while (!go.load()) std::this_thread::yield();
            for (int i = 0; i < kPosts; ++i) centre.postNotification("n");
        });
    }
    threads.emplace_back([&] {
        while (!go.load()) std::this_thread::yield();
        for (int i = 0; i < kPosts; ++i) {
            centre.addObserver(&b, kOnNote, "n");
            centre.removeObserver(&b, "n");
        }
    });
    go = true;
    for (auto& t : threads) t.join();
    // Three threads post 300 times each, and a stays registered throughout, so it gets exactly 900
    // calls. The count for b depends on timing and is not checked.
    EXPECT_EQ(a.calls(), 3u * kPosts);
    // One thread pairs each add with a remove, so nothing of b may remain.
    EXPECT_EQ(centre.removeAllObservers(&b), 0);
}

}  // namespace
