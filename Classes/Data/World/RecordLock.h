#pragma once
// A recursive lock for a record that one thread reads many times a frame and
// another thread rarely writes: taking it free costs one atomic exchange and
// giving it back one plain store, where a recursive pthread mutex pays two
// locked instructions and two calls. A thread that finds it taken spins a
// little, then yields until it is free; the holder only ever copies values.
// Lockable: usable with std::lock_guard and std::unique_lock.

#include <atomic>
#include <cstdint>
#include <thread>

class RecordLock {
public:
    RecordLock() = default;
    RecordLock(const RecordLock&) = delete;
    RecordLock& operator=(const RecordLock&) = delete;

    void lock() {
        const std::uintptr_t me = self();
        if (owner_.load(std::memory_order_relaxed) == me) {
            ++depth_;
            return;
        }
        for (int spins = 0; !tryTake(me); ++spins) {
            if (spins >= kSpins) std::this_thread::yield();
        }
        depth_ = 1;
    }

    bool try_lock() {
        const std::uintptr_t me = self();
        if (owner_.load(std::memory_order_relaxed) == me) {
            ++depth_;
            return true;
        }
        if (!tryTake(me)) return false;
        depth_ = 1;
        return true;
    }

    void unlock() {
        if (--depth_ == 0) owner_.store(0, std::memory_order_release);
    }

private:
    static constexpr int kSpins = 64;

    // A per-thread address: never 0, unique among the threads alive.
    static std::uintptr_t self() {
        static thread_local const char tag = 0;
        return reinterpret_cast<std::uintptr_t>(&tag);
    }

    bool tryTake(std::uintptr_t me) {
        std::uintptr_t expected = 0;
        if (owner_.load(std::memory_order_relaxed) != 0) return false;
        return owner_.compare_exchange_strong(expected, me, std::memory_order_acquire, std::memory_order_relaxed);
    }

    std::atomic<std::uintptr_t> owner_{0};
    // Written only by the owner, under the lock.
    unsigned depth_ = 0;
};
