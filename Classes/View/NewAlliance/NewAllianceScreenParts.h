#pragma once
// The background layout a full alliance screen sets up the same way over the
// whole screen (its list goes in with screen_parts::addList). GL thread only.

#include <string>

#include "base/Geometry.h"

class TouchChainMiddleLayer;
namespace engine {
class Widget;
}  // namespace engine

namespace alliance_screen {

// The layout read into an empty slot: bottom-left at (0, 0), of the size,
// z order 1, shown, neither enabled nor touch-enabled. A filled slot is
// left alone; an unreadable layout leaves it empty.
void addBackground(TouchChainMiddleLayer* screen, engine::Widget*& slot, const std::string& layout,
                   const engine::Size& size);
}  // namespace alliance_screen
