#pragma once
// The range a timed job's times are kept in: milliseconds of the server clock
// from 0 to kLatestQueueTimeMs (past the year 30,000). Whatever the server
// sends is read into it, so that sums and differences of a few of them hold
// in 64 bits.
// Any thread: constants and functions of their arguments only.

#include <cstdint>

inline constexpr int64_t kLatestQueueTimeMs = 1000000000000000;

constexpr int64_t clampQueueTime(int64_t ms) {
    return ms < 0 ? 0 : (ms > kLatestQueueTimeMs ? kLatestQueueTimeMs : ms);
}
