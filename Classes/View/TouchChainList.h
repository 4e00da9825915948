#pragma once
// A list view on a screen, placed and then shown or hidden as one piece of
// its touch chain. GL thread only.

#include "base/Geometry.h"

class TouchChainMiddleLayer;
class TouchChainNode;

namespace touch_chain_list {

// Bottom left on the screen, of the size, at the order (its local z-order and
// touch priority), visible and in the screen's touch chain. Nothing for a
// null screen or list.
void place(TouchChainMiddleLayer* screen, TouchChainNode* list, const engine::Size& size, int order);
// Visible and in the chain, then its onShow; or hidden and out of it, then
// its onHide. Nothing for a null list.
void show(TouchChainNode* list, bool shown);

}  // namespace touch_chain_list
