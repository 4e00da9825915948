#pragma once
// The game's tables are emptied the one way the game has: the engine's reset,
// whose table-manager step empties them all. The manager is made first, as the
// loading makes it, so that its step is among the reset's.

#include "Config/ConfigManager.h"
#include "core/Engine.h"

inline void resetTablesWithTheEngine() {
    ConfigManager::getInstance();
    engine::Engine::reset();
}
