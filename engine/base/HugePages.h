#pragma once
// Large blocks asked for in whole huge pages where the system has them: a
// block of tens of megabytes then costs a few page faults instead of one per
// 4 KB. Below the huge page size, or where the system has none, a block is
// plain heap memory.

#include <cstddef>

namespace engine {

constexpr std::size_t kHugePageSize = std::size_t(2) << 20;

// A block of at least size bytes; null when there is no memory for it.
void* allocateHugeBlock(std::size_t size) noexcept;
// Ends a block of allocateHugeBlock of the same size.
void freeHugeBlock(void* block, std::size_t size) noexcept;

}  // namespace engine
