#pragma once
// Widgets read from "ui/new/<name>.csb" by bare name and hung into a parent,
// and a row of widgets laid out side by side. GL thread only.

#include <string>
#include <vector>

#include "base/Geometry.h"

namespace engine {
class Node;
class Widget;
}  // namespace engine

namespace game {
namespace ui {

// The layout with the initial settings (see widget_util.h) at the position,
// added to the parent. Null for a null parent, an empty name or an unreadable
// layout (logged as a soft assertion).
engine::Widget* createWidget(engine::Node* parent, const std::string& name, const engine::Vec2& position);
// The same with its top edge the given distance below the top of the visible area.
engine::Widget* createWidget(engine::Node* parent, const std::string& name, float distanceFromTop);

// From the left edge of the first widget given, every visible widget in turn,
// each `spacing` after the previous one's right edge (scale included). Null
// and hidden widgets take no room; y is not touched.
void arrangeWidgetsHorizontally(const std::vector<engine::Widget*>& widgets, float spacing);
// The same for the named children of the root (a name not found is skipped).
void arrangeWidgetsHorizontally(engine::Widget* root, const std::vector<std::string>& names, float spacing);

}  // namespace ui
}  // namespace game
