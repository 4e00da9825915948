#pragma once
// The one way the game makes a process-wide instance. once<Held>(make) makes it
// on the first call from any thread (construct, then the class's init, where it
// has one), and the engine's reset either
//   - drops it, when no reset step is given: the first call after the reset
//     makes a fresh one, so whatever it holds or observes never outlives the
//     engine state it was made for; or
//   - keeps it and runs the given reset step (a member, or a callable taking
//     the instance), for an instance others keep hold of across the reset
//     (nothingToReset for one that holds no state of an engine life).
// Reset steps and drops run newest first, as objects are destroyed at exit: an
// instance made after another resets before it. Neither is destroyed at exit:
// the centres a destructor leaves may be gone by then. The game never resets
// its engine: there every instance lives until the process ends.
//
// The making holds the type's lock through construct and init: a construct or
// init that asks for its own type on the same thread would wait on itself, so
// that call logs "process_instance: <type> asked for itself while it is being
// made" and ends the process at once. Another thread's call waits for the making.
//
// Use, in the class's getInstance (where its constructor and steps are reachable):
//     return engine::process_instance::once<PayController>([] { return new (std::nothrow) PayController(); });
//     return engine::process_instance::once<MailDataManager>([] { return new (std::nothrow) MailDataManager(); },
//                                                            &MailDataManager::resetAllData);
// A class whose init is private names `friend class engine::process_instance::Steps;`.

#include <atomic>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <new>
#include <type_traits>
#include <utility>

#include "base/Log.h"
#include "base/RefCounted.h"
#include "core/Engine.h"
#include "core/TypeName.h"

namespace engine::process_instance {

namespace detail {
template <typename Held, typename Hook>
Held* make(Held* (*construct)(), Hook&& hook);
}  // namespace detail

// Reaches a class's init step for the making alone; a class with a private
// init makes it a friend.
class Steps {
    template <typename Held, typename Hook>
    friend Held* detail::make(Held* (*construct)(), Hook&& hook);

    template <typename Held>
    static void init(Held& held) {
        runInit(held, 0);
    }

    template <typename Held>
    static auto runInit(Held& held, int) -> decltype(static_cast<void>(held.init())) {
        static_cast<void>(held.init());
    }
    template <typename Held>
    static void runInit(Held&, long) {
        static_assert(!hasInitNamed<Held>(0), "init is private: make engine::process_instance::Steps a friend");
    }

    // Whether Held has a member named init at all, reachable or not (a final
    // class cannot be asked: its init must be public or Steps its friend).
    struct InitName {
        void init();
    };
    template <typename Held>
    struct BothInits : Held, InitName {};
    template <typename Held>
    using Asked = std::conditional_t<std::is_class_v<Held> && !std::is_final_v<Held>, BothInits<Held>, InitName>;
    template <typename Held>
    static constexpr auto hasInitNamed(int) -> decltype(&Asked<Held>::init, bool()) {
        return false;  // unambiguous: only InitName's
    }
    template <typename Held>
    static constexpr bool hasInitNamed(long) {
        return std::is_class_v<Held> && !std::is_final_v<Held>;
    }
};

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

// Whether this thread is making the instance of Held now.
template <typename Held>
bool& makingHere() {
    thread_local bool making = false;
    return making;
}

template <typename Held>
class MakingHere {
public:
    MakingHere() {
        if (makingHere<Held>()) {
            Log::error("process_instance: %s asked for itself while it is being made",
                       plainTypeName(typeid(Held)).c_str());
            std::abort();
        }
        makingHere<Held>() = true;
    }
    ~MakingHere() { makingHere<Held>() = false; }
    MakingHere(const MakingHere&) = delete;
    MakingHere& operator=(const MakingHere&) = delete;
};

template <typename Held>
void destroy(Held* held) {
    if constexpr (std::is_base_of_v<RefCounted, Held>) {
        held->release();
    } else {
        delete held;
    }
}

// Makes the instance once; `hook` is added to the engine's reset with the first one made.
template <typename Held, typename Hook>
Held* make(Held* (*construct)(), Hook&& hook) {
    Slot<Held>& held = slot<Held>();
    if (Held* made = held.instance.load(std::memory_order_acquire)) return made;
    // Before the lock: a re-entrant call would wait on itself.
    const MakingHere<Held> making;
    std::lock_guard<std::mutex> lock(held.mutex);
    if (Held* made = held.instance.load(std::memory_order_acquire)) return made;
    Held* made = construct();
    if (made == nullptr) return nullptr;
    Steps::init(*made);
    held.instance.store(made, std::memory_order_release);
    if (!held.resetHooked) {
        held.resetHooked = true;
        Engine::addResetHook(std::forward<Hook>(hook));
    }
    return made;
}

}  // namespace detail

// Drops the instance now, as the engine's reset drops one made without a reset
// step; the next once() makes a fresh one.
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

// Dropped at every engine reset; the next call makes a fresh one.
template <typename Held>
Held* once(Held* (*construct)()) {
    return detail::make<Held>(construct, &drop<Held>);
}

// The reset step of a kept instance that holds nothing an engine life leaves behind.
inline constexpr auto nothingToReset = [](const auto&) {};

// Kept for the process; `reset` runs on it at every engine reset.
template <typename Held, typename Reset>
Held* once(Held* (*construct)(), Reset reset) {
    return detail::make<Held>(construct, [reset] {
        if (Held* held = detail::slot<Held>().instance.load(std::memory_order_acquire)) std::invoke(reset, *held);
    });
}

}  // namespace engine::process_instance
