#pragma once
// Process-wide engine state.
// reset() on the GL thread (its first step stops the engine's other threads);
// addResetHook from any thread (the hooks are locked).

#include <functional>

namespace engine {

class Engine {
public:
    // Clears all engine state so that each test starts from a fresh engine:
    // director (scenes torn down, actions, event listeners, renderer records,
    // scheduler timers, updates and queued GL-thread functions, loop,
    // counters, settings, view, frame hooks), shader programs and program
    // states, notification observers, GL context attributes, then the reset
    // hooks, then the release pool; the clock goes back to the time of day and
    // the chance to the system's source.
    static void reset();

    // Adds a step to every later reset(), for engine parts that keep their own
    // state (files, user store). Hooks stay registered and run newest first.
    static void addResetHook(std::function<void()> hook);
};

}  // namespace engine
