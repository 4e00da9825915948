#pragma once
// Lookups and hit tests on layout widget trees, as screens and the touch chain
// use them. They take the widgets as engine nodes: a node's own box (edges
// included) is its hit area, and a tree is searched depth first in child
// order. GL thread only.

#include <string>

namespace engine {
class Node;
class Touch;
}  // namespace engine

// The first node of that name in the tree, the root included, depth first;
// null when absent or without a root.
engine::Node* ui_get_child_widget(engine::Node* root, const std::string& name);

// Both given, the widget and every ancestor visible, and the touch's location
// inside the widget's box.
bool ui_is_clicked(engine::Node* widget, const engine::Touch* touch);
