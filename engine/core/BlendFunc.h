#pragma once
// Source and destination blend factors of a draw, as GL enums.
// Plain values: any thread.

#include <cstdint>

namespace engine {

struct BlendFunc {
    static constexpr uint32_t kZero = 0;
    static constexpr uint32_t kOne = 1;
    static constexpr uint32_t kSrcAlpha = 0x0302;
    static constexpr uint32_t kOneMinusSrcAlpha = 0x0303;

    uint32_t src = kOne;
    uint32_t dst = kOneMinusSrcAlpha;

    // Premultiplied alpha: the default of textured draws.
    static constexpr BlendFunc alphaPremultiplied() { return BlendFunc{kOne, kOneMinusSrcAlpha}; }
    static constexpr BlendFunc alphaNonPremultiplied() { return BlendFunc{kSrcAlpha, kOneMinusSrcAlpha}; }
    static constexpr BlendFunc disabled() { return BlendFunc{kOne, kZero}; }

    bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
    bool operator!=(const BlendFunc& o) const { return !(*this == o); }
};

}  // namespace engine
