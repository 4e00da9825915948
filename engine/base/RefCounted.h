#pragma once
// Reference-counted object base. A new object has a count of 1; autorelease
// hands that reference to the release pool, drained at the end of each frame.
// retain and release may be called from any thread (the count is atomic);
// autorelease and the pool only on the GL thread.

#include <atomic>
#include <cstddef>

namespace engine {

class RefCounted {
public:
    RefCounted();
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;
    virtual ~RefCounted();

    void retain();
    // Drops one reference; the object is deleted when none is left.
    void release();
    // Gives one reference to the current release pool. Returns this.
    RefCounted* autorelease();
    unsigned int getReferenceCount() const { return referenceCount_.load(); }

    // Objects alive in the process: lets a test check that nothing leaked.
    static std::size_t liveObjectCount();

private:
    // Atomic: worker threads may retain and release objects that the GL thread also holds.
    std::atomic<unsigned int> referenceCount_;
};

// create() helper for an object already allocated (null allowed, as a
// nothrow new gives): init(args...), then autorelease; deleted and null when
// init fails.
template <typename T, typename... Args>
T* initAutoreleased(T* object, Args&&... args) {
    if (object == nullptr) return nullptr;
    if (!object->init(static_cast<Args&&>(args)...)) {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}

// create() helper: new, init(args...), autorelease; null when init fails.
template <typename T, typename... Args>
T* createAutoreleased(Args&&... args) {
    return initAutoreleased(new T(), static_cast<Args&&>(args)...);
}

}  // namespace engine
