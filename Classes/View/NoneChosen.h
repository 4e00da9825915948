#pragma once
// The start value of a screen's chosen id or count.
// A constant, no state: any thread.

#include <cstdint>
#include <limits>

namespace screen_choice {

// A chosen id or count that nothing has chosen yet.
inline constexpr int32_t kNoneChosen = std::numeric_limits<int32_t>::max();

}  // namespace screen_choice
