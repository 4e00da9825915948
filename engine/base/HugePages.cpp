/*
 * Allocates blocks of at least kHugePageSize aligned to that size and advises the kernel to back
 * them with huge pages; smaller ones come from operator new.
 */
#include "base/HugePages.h"

#include <cstdlib>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace engine {

void* allocateHugeBlock(std::size_t size) noexcept {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    if (size >= kHugePageSize) {
        void* raw = nullptr;
        // Rounds up to whole huge pages by clearing the low bits, which needs a power of two: 3 MB
        // becomes 4 MB.
        const std::size_t rounded = (size + kHugePageSize - 1) & ~(kHugePageSize - 1);
        if (posix_memalign(&raw, kHugePageSize, rounded) != 0) return nullptr;
        // Only advice: without huge pages the block is as good.
        madvise(raw, rounded, MADV_HUGEPAGE);
        return raw;
    }
#endif
    return ::operator new(size, std::nothrow);
}

void freeHugeBlock(void* block, std::size_t size) noexcept {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    // The size must match the allocation, since it alone decides between free and operator delete.
    if (size >= kHugePageSize) {
        std::free(block);
        return;
    }
#endif
    (void)size;
    ::operator delete(block);
}

}  // namespace engine
