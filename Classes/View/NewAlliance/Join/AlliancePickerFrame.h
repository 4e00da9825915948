#pragma once
// The frame the alliance picker screens share: the full-screen background
// layout under everything, and the bottom bar whose "Panel_4" holds the
// screen's one button. GL thread only.

#include <string>

#include "base/Geometry.h"

namespace engine {
class Button;
class Node;
class Widget;
}  // namespace engine

namespace alliance_picker_frame {

// "new/general_4_1" into the slot: bottom left at (0, 0), the given size,
// local z 1, shown, neither enabled nor touch-enabled.
void addBackground(engine::Node* parent, engine::Widget*& slot, const engine::Size& size);
// "new/mission_new_06_1" into the slot at (0, 150), "Panel_4" shown and
// "Panel_5" hidden; the button "Button_3" of "Panel_4", null (logged) when
// the layout lacks it.
engine::Button* addBottomBar(engine::Node* parent, engine::Widget*& slot);
// The button is shown with the key's text as its title, written only when it differs.
void setTitle(engine::Button* button, const std::string& key);

}  // namespace alliance_picker_frame
