#pragma once
// The hold before trying again what keeps failing (a send, a write): one that
// grows, so that a lasting fault costs little, and stays bounded, so that the
// try after the fault ends comes soon enough.
// Pure function: any thread.

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace engine {

// After `tries` tries (0 counts as 1): `first`, doubled with each try past the
// first, never past `longest`.
inline int64_t doublingHold(int64_t first, int64_t longest, std::size_t tries) {
    int64_t hold = first;
    for (std::size_t n = 1; n < tries && hold < longest; ++n) hold *= 2;
    return std::min(hold, longest);
}

}  // namespace engine
