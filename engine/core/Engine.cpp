#include "core/Engine.h"

#include <mutex>
#include <vector>

#include "base/ReleasePool.h"
#include "core/Clock.h"
#include "core/Random.h"
#include "core/Director.h"
#include "core/GlView.h"
#include "core/NotificationCenter.h"
#include "core/ShaderCache.h"

namespace engine {
namespace {

std::mutex& hooksMutex() {
    static std::mutex m;
    return m;
}

std::vector<std::function<void()>>& resetHooks() {
    static std::vector<std::function<void()>> hooks;
    return hooks;
}

// Objects released by the drain may autorelease others; a few rounds empty the pool.
constexpr int kDrainRounds = 16;

}  // namespace

void Engine::reset() {
    Director::getInstance().reset();
    ShaderCache::getInstance().reset();
    NotificationCenter::getInstance().reset();
    GlView::setGLContextAttrs(GLContextAttrs{});

    std::vector<std::function<void()>> hooks;
    {
        std::lock_guard<std::mutex> lock(hooksMutex());
        hooks = resetHooks();
    }
    // Newest first, as objects are destroyed at exit: a later one (a worker
    // thread) may still be using an earlier one until its own reset.
    for (auto it = hooks.rbegin(); it != hooks.rend(); ++it) (*it)();

    ReleasePool& pool = ReleasePool::getInstance();
    for (int round = 0; round < kDrainRounds && pool.size() > 0; ++round) pool.drain();
    Clock::useSystemClock();
    Random::useSystemSource();
}

void Engine::addResetHook(std::function<void()> hook) {
    if (!hook) return;
    std::lock_guard<std::mutex> lock(hooksMutex());
    resetHooks().push_back(std::move(hook));
}

}  // namespace engine
