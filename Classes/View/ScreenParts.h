#pragma once
// Parts many screens lay out alike. GL thread only.

#include <cstddef>
#include <cstdint>

namespace engine {
class ColorLayer;
class Node;
class Widget;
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
// The frame of a popup: the layer over the whole screen at the origin,
// shown, with its hidden mask (the alpha 175 at the z-order 1), one title
// entry pushed on the top bar and its per-frame update scheduled. The
// popup's close takes one title entry off the bar: this copy, so the screen
// underneath keeps its own title and back button. Returns the mask.
engine::ColorLayer* framePopup(engine::Node* layer);
// The screen's list at the origin with the size, the order (400 unless
// given) as its z-order and touch-chain priority, shown and taking taps, in
// the screen's touch chain. Nothing for a null screen or list.
void addList(TouchChainMiddleLayer* screen, TouchChainNode* list, const engine::Size& size, int order = 400);
// The list visible and in the chain, then its onShow; or hidden and out of
// it, then its onHide. Nothing for a null list.
void showList(TouchChainNode* list, bool shown);

// One tab of a bar of titled buttons: the button's name, its title's text key
// and the order of the screen it shows.
struct TabButton {
    const char* button = nullptr;
    const char* titleKey = nullptr;
    int order = 0;
};
// Each tab's button shown with the language text of its key as its title (a
// missing button logged).
void titleTabs(engine::Widget* bar, const TabButton* tabs, std::size_t count);
// The chosen tab's button bright, the others dim.
void brightenTab(engine::Widget* bar, const TabButton* tabs, std::size_t count, std::size_t chosen);

}  // namespace screen_parts
