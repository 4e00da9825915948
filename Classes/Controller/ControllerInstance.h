#pragma once
// The process-wide instance of a feature controller: made on the first call
// from any thread (construct, then init where it has one, registering its
// observers, then keep), kept until the engine's next reset, which drops it with every
// observer; the first call after that makes a fresh one. A controller thus
// never outlives the engine state it observes, and a reset leaves none behind
// hearing notifications. The game never resets its engine: there the
// instance lives until the process ends.
//
// Use, in the controller's getInstance (where its constructor is reachable):
//     return controller_instance::once<PayController>([] { return new (std::nothrow) PayController(); });

#include <atomic>
#include <mutex>
#include <type_traits>
#include <utility>

#include "base/RefCounted.h"
#include "core/Engine.h"

namespace controller_instance {

namespace detail {

template <typename Controller>
struct Slot {
    std::mutex mutex;
    std::atomic<Controller*> instance{nullptr};
    bool resetHooked = false;
};

template <typename Controller>
Slot<Controller>& slot() {
    static Slot<Controller>* const made = new Slot<Controller>();  // never destroyed: used until the process ends
    return *made;
}

template <typename Controller, typename = void>
struct HasInit : std::false_type {};
template <typename Controller>
struct HasInit<Controller, std::void_t<decltype(std::declval<Controller&>().init())>> : std::true_type {};

template <typename Controller>
void destroy(Controller* controller) {
    if constexpr (std::is_base_of_v<engine::RefCounted, Controller>) {
        controller->release();
    } else {
        delete controller;
    }
}

template <typename Controller>
void drop() {
    Slot<Controller>& held = slot<Controller>();
    Controller* dropped = nullptr;
    {
        std::lock_guard<std::mutex> lock(held.mutex);
        dropped = held.instance.exchange(nullptr);
    }
    // Outside the lock: a destructor may ask for another controller.
    if (dropped != nullptr) destroy(dropped);
}

}  // namespace detail

template <typename Controller>
Controller* once(Controller* (*make)()) {
    detail::Slot<Controller>& held = detail::slot<Controller>();
    if (Controller* made = held.instance.load(std::memory_order_acquire)) return made;
    std::lock_guard<std::mutex> lock(held.mutex);
    if (Controller* made = held.instance.load(std::memory_order_acquire)) return made;
    Controller* made = make();
    if (made == nullptr) return nullptr;
    if constexpr (detail::HasInit<Controller>::value) made->init();
    held.instance.store(made, std::memory_order_release);
    if (!held.resetHooked) {
        held.resetHooked = true;
        engine::Engine::addResetHook(&detail::drop<Controller>);
    }
    return made;
}

}  // namespace controller_instance
