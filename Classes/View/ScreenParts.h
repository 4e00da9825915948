#pragma once
// Parts many screens lay out alike. GL thread only.

#include <cstdint>

namespace engine {
class ColorLayer;
class Node;
struct Size;
}  // namespace engine
class TouchChainMiddleLayer;
class TouchChainNode;

namespace screen_parts {

// The visible size of the screen.
engine::Size screenSize();

// The hidden black mask of the alpha (175 unless given) over the size at the
// origin, at the z-order (9998 unless given); null when it can't be made.
// Without a parent it is made and not added.
engine::ColorLayer* addMask(engine::Node* parent, const engine::Size& size, int zOrder = 9998,
                            std::uint8_t alpha = 175);
// The screen's list at the origin with the size, the order (400 unless
// given) as its z-order and touch-chain priority, shown and taking taps, in
// the screen's touch chain. Nothing for a null screen or list.
void addList(TouchChainMiddleLayer* screen, TouchChainNode* list, const engine::Size& size, int order = 400);
// The list visible and in the chain, then its onShow; or hidden and out of
// it, then its onHide. Nothing for a null list.
void showList(TouchChainNode* list, bool shown);

}  // namespace screen_parts
