/*
 * Counts the references to each object and the objects alive in the process; the object deletes
 * itself when its last reference is released.
 */
#include "base/RefCounted.h"

#include <atomic>

#include "base/Log.h"
#include "base/ReleasePool.h"

namespace engine {
namespace {
std::atomic<std::size_t> g_liveObjects{0};
}

RefCounted::RefCounted() : referenceCount_(1) { ++g_liveObjects; }

RefCounted::~RefCounted() { --g_liveObjects; }

void RefCounted::retain() {
    ENGINE_CHECK(referenceCount_.load() > 0, "retain of a released object");
    referenceCount_.fetch_add(1);
}

void RefCounted::release() {
    if (!ENGINE_CHECK(referenceCount_.load() > 0, "release of a released object")) return;
    // fetch_sub returns the count before the drop, so only the thread that takes it from 1 to 0
    // deletes the object.
    if (referenceCount_.fetch_sub(1) == 1) delete this;
}

RefCounted* RefCounted::autorelease() {
    ReleasePool::getInstance().addObject(this);
    return this;
}

std::size_t RefCounted::liveObjectCount() { return g_liveObjects.load(); }

}  // namespace engine
