#pragma once
// Large blocks asked for in whole huge pages where the system has them: a
// block of tens of megabytes then costs a few page faults instead of one per
// 4 KB. Below the huge page size, or where the system has none, a block is
// plain heap memory.
//
// Any thread: each block is its caller's; nothing is shared.

#include <cstddef>
#include <new>

namespace engine {

constexpr std::size_t kHugePageSize = std::size_t(2) << 20;

// A block of at least size bytes; null when there is no memory for it.
void* allocateHugeBlock(std::size_t size) noexcept;
// Ends a block of allocateHugeBlock of the same size.
void freeHugeBlock(void* block, std::size_t size) noexcept;

// The allocator of large scratch buffers that grow to tens of megabytes.
template <typename T>
struct HugeBlockAllocator {
    using value_type = T;

    HugeBlockAllocator() noexcept = default;
    template <typename U>
    HugeBlockAllocator(const HugeBlockAllocator<U>&) noexcept {}  // NOLINT(google-explicit-constructor)

    T* allocate(std::size_t n) {
        void* block = allocateHugeBlock(n * sizeof(T));
        if (block == nullptr) throw std::bad_alloc();
        return static_cast<T*>(block);
    }
    void deallocate(T* block, std::size_t n) noexcept { freeHugeBlock(block, n * sizeof(T)); }

    template <typename U>
    friend bool operator==(const HugeBlockAllocator&, const HugeBlockAllocator<U>&) noexcept {
        return true;
    }
    template <typename U>
    friend bool operator!=(const HugeBlockAllocator&, const HugeBlockAllocator<U>&) noexcept {
        return false;
    }
};

}  // namespace engine
