#pragma once
// Process-wide engine state.

namespace engine {

class Engine {
public:
    // Clears all engine state (scheduler, queues, observers, pool, clock, files,
    // user store) so that each test starts from a fresh engine.
    static void reset();
};

}  // namespace engine
