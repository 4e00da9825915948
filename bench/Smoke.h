#pragma once
// The short form of a run, as CI runs the benchmarks in the test build: with
// KC_BENCH_SMOKE set (to anything but empty or "0") every benchmark runs its
// code once on a small size, to show that it runs and reports no error; its
// figures mean nothing then. --benchmark_min_time leaves fixed iteration
// counts, arguments and the frames a benchmark counts as they are: those
// read their size here.

#include <cstdlib>
#include <cstring>

namespace bench_smoke {

inline bool on() {
    static const bool smoke = [] {
        const char* value = std::getenv("KC_BENCH_SMOKE");
        return value != nullptr && *value != '\0' && std::strcmp(value, "0") != 0;
    }();
    return smoke;
}

// The size of a measured run, or the smoke run's.
template <typename T>
T size(T measured, T smoke) {
    return on() ? smoke : measured;
}

}  // namespace bench_smoke
