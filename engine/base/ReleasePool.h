#pragma once
// The pool of autoreleased objects: each is released once when the pool is
// drained, which the director does at the end of every frame.
// GL thread only; no lock.

#include <vector>

namespace engine {

class RefCounted;

class ReleasePool {
public:
    static ReleasePool& getInstance();

    void addObject(RefCounted* object);
    // Releases every object added since the last drain, in order of addition.
    // Objects autoreleased while draining wait for the next drain.
    void drain();
    bool contains(const RefCounted* object) const;
    std::size_t size() const { return objects_.size(); }

private:
    ReleasePool() = default;
    std::vector<RefCounted*> objects_;
};

}  // namespace engine
