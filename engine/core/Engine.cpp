#include "core/Engine.h"

#include "base/ReleasePool.h"

namespace engine {

void Engine::reset() { ReleasePool::getInstance().drain(); }

}  // namespace engine
