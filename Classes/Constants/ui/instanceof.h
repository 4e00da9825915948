#pragma once
// Kind tests of nodes: whether a node is of a widget or sprite class, and the
// node as that class. False and null for a null node or another class.
// GL thread, where the nodes live; no state.

namespace engine {
class Node;
}  // namespace engine

template <typename T>
bool instanceof(const engine::Node* node) {
    return dynamic_cast<const T*>(node) != nullptr;
}

template <typename T>
T* objectof(engine::Node* node) {
    return dynamic_cast<T*>(node);
}
