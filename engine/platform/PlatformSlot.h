#pragma once
// The platform's implementation of an interface T, one per process: the one
// place where the system takes a platform call (a transport, a device, a
// service of the host) and where a stand-in may take its place.
//
// The system gives the production implementation with provide(), usually in
// the init of the class that drives it; a StandIn puts another one (or none:
// null) in its place for as long as it lives, and on its end the slot holds
// again what it held before: the enclosing stand-in, or the production one
// (also one provided meanwhile). Nothing is owned: an implementation outlives
// its time in the slot.
//
// get() may be called from any thread and is one atomic read. provide() and
// stand-ins may start and end on any thread, one at a time under the slot's
// lock; stand-ins end in the reverse order of their start, as scoped objects
// do. A reader on another thread may still be inside a call on the
// implementation that was just replaced.

#include <atomic>
#include <mutex>

namespace engine {

template <typename T>
class PlatformSlot {
public:
    PlatformSlot() = delete;

    // What the system's calls go to now; null when there is none.
    static T* get() { return state_.current.load(std::memory_order_acquire); }

    // The production implementation; it takes effect at once unless a
    // stand-in is in place, else when the last one ends.
    static void provide(T* production) {
        std::lock_guard<std::mutex> lock(state_.mutex);
        state_.production = production;
        if (state_.standIns == 0) state_.current.store(production, std::memory_order_release);
    }

    class StandIn {
    public:
        explicit StandIn(T* standIn) {
            std::lock_guard<std::mutex> lock(state_.mutex);
            outer_ = state_.current.load(std::memory_order_relaxed);
            ++state_.standIns;
            state_.current.store(standIn, std::memory_order_release);
        }
        ~StandIn() {
            std::lock_guard<std::mutex> lock(state_.mutex);
            --state_.standIns;
            state_.current.store(state_.standIns == 0 ? state_.production : outer_, std::memory_order_release);
        }
        StandIn(const StandIn&) = delete;
        StandIn& operator=(const StandIn&) = delete;

    private:
        T* outer_ = nullptr;
    };

private:
    struct State {
        std::mutex mutex;
        std::atomic<T*> current{nullptr};
        T* production = nullptr;
        int standIns = 0;
    };

    // Constant-initialised: usable from any static initialiser or exit handler.
    static inline State state_;
};

}  // namespace engine
