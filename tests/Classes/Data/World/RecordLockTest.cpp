/*
 * Checks that RecordLock can be taken repeatedly by the thread that holds it, stays closed to
 * other threads until released as often as it was taken, and protects plain data.
 */
#include "Data/World/RecordLock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

TEST(RecordLockTest, TheHolderTakesItAgainAndOthersWaitUntilItsLastRelease) {
    RecordLock lock;
    lock.lock();
    EXPECT_TRUE(lock.try_lock());  // again, on the same thread
    bool otherGot = true;
    // Joining at once makes the result ready to read and keeps the steps in order.
    std::thread([&] { otherGot = lock.try_lock(); }).join();
    EXPECT_FALSE(otherGot);
    lock.unlock();
    std::thread([&] { otherGot = lock.try_lock(); }).join();
    EXPECT_FALSE(otherGot) << "one release of two still holds it";
    lock.unlock();
    std::thread([&] {
        otherGot = lock.try_lock();
        // The thread that took the lock has to release it itself.
        if (otherGot) lock.unlock();
    }).join();
    EXPECT_TRUE(otherGot);
}

TEST(RecordLockTest, ThreadsThatWriteUnderItLoseNoWrite) {
    // Plain counters written by several threads at once: every write kept,
    // and the two always equal to a reader under the lock.
    RecordLock lock;
    long a = 0, b = 0;
    std::atomic<bool> torn{false};
    constexpr int kThreads = 4, kRounds = 20000;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < kRounds; ++i) {
                std::lock_guard<RecordLock> outer(lock);
                ++a;
                // Taken a second time on the same thread; a lock that could not be re-entered
                // would hang here.
                std::lock_guard<RecordLock> inner(lock);
                if (a != b + 1) torn = true;
                ++b;
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    // 4 threads with 20000 rounds each make 80000.
    EXPECT_EQ(a, static_cast<long>(kThreads) * kRounds);
    EXPECT_EQ(b, a);
    EXPECT_FALSE(torn.load());
}
