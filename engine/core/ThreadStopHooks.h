#pragma once
// Threads of engine parts (timers, workers, loaders) against the engine's
// reset: every hook added here runs, newest first, at the start of each later
// Engine::reset(), before its other steps and reset hooks clear or drop
// anything, whatever order the parts were made in.

#include <functional>

namespace engine {

void addThreadStopHook(std::function<void()> hook);

}  // namespace engine
