/*
 * Keeps raw pointers in order and later calls release() once per entry, so an object added twice
 * is released twice.
 */
#include "base/ReleasePool.h"

#include <algorithm>

#include "base/RefCounted.h"

namespace engine {

ReleasePool& ReleasePool::getInstance() {
    static ReleasePool pool;
    return pool;
}

void ReleasePool::addObject(RefCounted* object) {
    if (object) objects_.push_back(object);
}

void ReleasePool::drain() {
    std::vector<RefCounted*> draining;
    // Swapped out first: growing objects_ during the loop would invalidate its iterators.
    draining.swap(objects_);
    for (RefCounted* object : draining) object->release();
}

bool ReleasePool::contains(const RefCounted* object) const {
    return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

}  // namespace engine
