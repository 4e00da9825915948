/*
 * Replaces the program's global operator new, operator delete and posix_memalign, so that requests
 * made through them pass through one allocate(), which adds to two shared atomic counters and then
 * takes the memory from malloc or aligned_alloc. allocationsSoFar() reads those counters. Frees
 * leave them alone, so the difference of two readings is what was requested in between.
 */
#include "AllocationCount.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> allocationCount{0};
std::atomic<std::size_t> allocationBytes{0};

void* allocate(std::size_t size, std::size_t alignment) {
    // Counted before the attempt, so a failed request counts too, with the size asked for, not the
    // rounded one. Relaxed order is enough because no other data is published through the
    // counters.
    allocationCount.fetch_add(1, std::memory_order_relaxed);
    allocationBytes.fetch_add(size, std::memory_order_relaxed);
    // malloc(0) may return null, which would be taken for a failure below.
    if (size == 0) size = 1;
    void* p = nullptr;
    // Plain new passes 0 and lands here.
    if (alignment <= alignof(std::max_align_t)) {
        p = std::malloc(size);
    } else {
        // aligned_alloc wants a multiple of the alignment: 100 bytes at 64 become 163 / 64 * 64 =
        // 128.
        const std::size_t rounded = (size + alignment - 1) / alignment * alignment;
        p = std::aligned_alloc(alignment, rounded);
    }
    if (p == nullptr) throw std::bad_alloc();
    return p;
}

}  // namespace

// The huge blocks (base/HugePages.cpp) come from here, not from operator new:
// counted all the same.
extern "C" int posix_memalign(void** out, std::size_t alignment, std::size_t size) noexcept {
    // A power of two shares no bit with its predecessor; 48 & 47 is 32, so 48 is refused.
    if (alignment < sizeof(void*) || (alignment & (alignment - 1)) != 0) return EINVAL;
    try {
        *out = allocate(size, alignment);
    } catch (...) {
        // A C caller expects a code, not an exception; *out is still unwritten here.
        return ENOMEM;
    }
    return 0;
}

namespace bench {

Allocations allocationsSoFar() {
    return Allocations{allocationCount.load(std::memory_order_relaxed),
                       allocationBytes.load(std::memory_order_relaxed)};
}

}  // namespace bench

void* operator new(std::size_t size) { return allocate(size, 0); }
void* operator new[](std::size_t size) { return allocate(size, 0); }
void* operator new(std::size_t size, std::align_val_t a) { return allocate(size, static_cast<std::size_t>(a)); }
void* operator new[](std::size_t size, std::align_val_t a) { return allocate(size, static_cast<std::size_t>(a)); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return allocate(size, 0);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return allocate(size, 0);
    } catch (...) {
        return nullptr;
    }
}
// free() takes blocks of both malloc and aligned_alloc, so every form of delete can ignore size
// and alignment.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
