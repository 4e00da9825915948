#include "core/Engine.h"
#include "core/ThreadStopHooks.h"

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

using Hooks = std::vector<std::function<void()>>;

Hooks& resetHooks() {
    static Hooks hooks;
    return hooks;
}

Hooks& threadStopHooks() {
    static Hooks hooks;
    return hooks;
}

// Newest first, as objects are destroyed at exit: a later one may still be
// using an earlier one until its own step.
void runNewestFirst(const Hooks& registered) {
    Hooks hooks;
    {
        std::lock_guard<std::mutex> lock(hooksMutex());
        hooks = registered;
    }
    for (auto it = hooks.rbegin(); it != hooks.rend(); ++it) (*it)();
}

void add(Hooks& hooks, std::function<void()> hook) {
    if (!hook) return;
    std::lock_guard<std::mutex> lock(hooksMutex());
    hooks.push_back(std::move(hook));
}

// Objects released by the drain may autorelease others; a few rounds empty the pool.
constexpr int kDrainRounds = 16;

}  // namespace

void Engine::reset() {
    // No thread may run on into what the steps below clear or drop.
    runNewestFirst(threadStopHooks());
    Director::getInstance().reset();
    ShaderCache::getInstance().reset();
    NotificationCenter::getInstance().reset();
    GlView::setGLContextAttrs(GLContextAttrs{});

    runNewestFirst(resetHooks());

    ReleasePool& pool = ReleasePool::getInstance();
    for (int round = 0; round < kDrainRounds && pool.size() > 0; ++round) pool.drain();
    Clock::useSystemClock();
    Random::useSystemSource();
}

void Engine::addResetHook(std::function<void()> hook) { add(resetHooks(), std::move(hook)); }

void addThreadStopHook(std::function<void()> hook) { add(threadStopHooks(), std::move(hook)); }

}  // namespace engine
