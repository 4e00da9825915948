#pragma once
// The full-page frame of the alliance screens: the layout "new/general_4_1"
// read into the slot, filling the visible size from the bottom-left corner at
// local z-order 1, shown, disabled and not touchable. GL thread only.

#include "base/Geometry.h"

namespace engine {
class Node;
class Widget;
}  // namespace engine

namespace alliance_frame {

inline constexpr const char* kLayout = "new/general_4_1";

// Nothing for a filled slot; the slot stays empty when the layout is missing.
void add(engine::Node* screen, engine::Widget*& slot, const engine::Size& visibleSize);

}  // namespace alliance_frame
