#pragma once
// Lookups and hit tests on layout widget trees, as screens and the touch chain
// use them. GL thread only.

#include <string>

namespace engine {
class Touch;
class Widget;
}  // namespace engine

// The first widget of that name in the tree, the root included, depth first;
// null when absent or without a root.
engine::Widget* ui_get_child_widget(engine::Widget* root, const std::string& name);

// Both given, the widget and every ancestor visible, the touch's location
// inside the widget's own box and inside every clipping panel above it.
bool ui_is_clicked(engine::Widget* widget, const engine::Touch* touch);
