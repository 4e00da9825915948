#pragma once
// The game's tables are emptied the one way the game has: the engine's reset,
// whose table-manager step empties them all. The manager is made first, as the
// loading makes it, so that its step is among the reset's.

#include "Config/ConfigManager.h"
#include "core/Engine.h"

// The engine's reset that ends every test empties the tables.
inline void emptyTablesAtTheEngineReset() { ConfigManager::getInstance(); }

// Empties the tables now, with the rest of the engine: for a test that holds
// no screen or store across it.
inline void resetTablesWithTheEngine() {
    emptyTablesAtTheEngineReset();
    engine::Engine::reset();
}
