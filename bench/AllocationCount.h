#pragma once
// Counts every allocation of the benchmark program through the global
// operator new and posix_memalign (the huge blocks): the count and the bytes
// since the program started.
#include <cstddef>

namespace bench {

struct Allocations {
    std::size_t count = 0;
    std::size_t bytes = 0;
};

Allocations allocationsSoFar();

// The allocations made by one call of job.
template <typename Job>
Allocations allocationsOf(Job&& job) {
    const Allocations before = allocationsSoFar();
    job();
    const Allocations after = allocationsSoFar();
    return Allocations{after.count - before.count, after.bytes - before.bytes};
}

}  // namespace bench
