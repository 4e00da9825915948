#pragma once
// The parts a full alliance screen sets up the same way: its background
// layout over the whole screen and its list placed at the bottom as a
// touch-chain node of the screen. GL thread only.

#include <string>

#include "base/Geometry.h"

class TouchChainMiddleLayer;
class TouchChainNode;
namespace engine {
class Widget;
}  // namespace engine

namespace alliance_screen {

// The layout read into an empty slot: bottom-left at (0, 0), of the size,
// z order 1, shown, neither enabled nor touch-enabled. A filled slot is
// left alone; an unreadable layout leaves it empty.
void addBackground(TouchChainMiddleLayer* screen, engine::Widget*& slot, const std::string& layout,
                   const engine::Size& size);
// The list bottom-left at (0, 0) with the size, the z order as its touch-chain
// priority too, shown, enabled in the touch chain, added to the screen as a
// child and a touch-chain node. Nothing for a null list.
void addList(TouchChainMiddleLayer* screen, TouchChainNode* list, const engine::Size& size, int zOrder);

}  // namespace alliance_screen
