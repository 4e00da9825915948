#pragma once
// Process-wide engine state.

#include <functional>

namespace engine {

class Engine {
public:
    // Clears all engine state so that each test starts from a fresh engine:
    // scheduler (timers, updates, queued GL-thread functions), notification
    // observers, director (loop, counters, settings, view, frame hooks), GL
    // context attributes, then the reset hooks, then the release pool, and the
    // clock goes back to the time of day.
    static void reset();

    // Adds a step to every later reset(), for engine parts that keep their own
    // state (files, user store). Hooks stay registered and run newest first.
    static void addResetHook(std::function<void()> hook);
};

}  // namespace engine
