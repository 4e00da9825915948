#pragma once
// Words read from text at any address, for code that compares, copies or
// hashes short texts a word at a time rather than byte by byte.
// Pure functions: any thread.

#include <cstdint>
#include <cstring>

namespace engine {

inline uint64_t load64(const char* p) {
    uint64_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

inline uint32_t load32(const char* p) {
    uint32_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

}  // namespace engine
