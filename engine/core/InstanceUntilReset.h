#pragma once
// A process-wide instance that lives for one engine life: made on the first
// call from any thread (construct, then init where it has one, then keep),
// kept until the engine's next reset, which drops it; the first call after
// that makes a fresh one. Whatever it holds or observes thus never outlives
// the engine state it was made for. The game never resets its engine: there
// the instance lives until the process ends. An instance that keeps its object
// for the whole process is a function-local static in its getInstance instead.
//
// Use, in the class's getInstance (where its constructor is reachable):
//     return engine::until_reset::once<PayController>([] { return new (std::nothrow) PayController(); });

#include <atomic>
#include <mutex>
#include <type_traits>
#include <utility>

#include "base/RefCounted.h"
#include "core/Engine.h"

namespace engine::until_reset {

namespace detail {

template <typename Held>
struct Slot {
    std::mutex mutex;
    std::atomic<Held*> instance{nullptr};
    bool resetHooked = false;
};

template <typename Held>
Slot<Held>& slot() {
    static Slot<Held>* const made = new Slot<Held>();  // never destroyed: used until the process ends
    return *made;
}

template <typename Held, typename = void>
struct HasInit : std::false_type {};
template <typename Held>
struct HasInit<Held, std::void_t<decltype(std::declval<Held&>().init())>> : std::true_type {};

template <typename Held>
void destroy(Held* held) {
    if constexpr (std::is_base_of_v<RefCounted, Held>) {
        held->release();
    } else {
        delete held;
    }
}

}  // namespace detail

// Drops the instance now, as the engine's reset does; the next once() makes a fresh one.
template <typename Held>
void drop() {
    detail::Slot<Held>& held = detail::slot<Held>();
    Held* dropped = nullptr;
    {
        std::lock_guard<std::mutex> lock(held.mutex);
        dropped = held.instance.exchange(nullptr);
    }
    // Outside the lock: a destructor may ask for another instance.
    if (dropped != nullptr) detail::destroy(dropped);
}

template <typename Held>
Held* once(Held* (*make)()) {
    detail::Slot<Held>& held = detail::slot<Held>();
    if (Held* made = held.instance.load(std::memory_order_acquire)) return made;
    std::lock_guard<std::mutex> lock(held.mutex);
    if (Held* made = held.instance.load(std::memory_order_acquire)) return made;
    Held* made = make();
    if (made == nullptr) return nullptr;
    if constexpr (detail::HasInit<Held>::value) made->init();
    held.instance.store(made, std::memory_order_release);
    if (!held.resetHooked) {
        held.resetHooked = true;
        Engine::addResetHook(&drop<Held>);
    }
    return made;
}

}  // namespace engine::until_reset
