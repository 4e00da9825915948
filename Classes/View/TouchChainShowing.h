#pragma once
// Showing and hiding a screen of a touch chain: its visibility, its place in
// the chain and its show or hide hook go together. Nothing for null.
// GL thread only.

#include "View/TouchChainNode.h"

inline void showChainNode(TouchChainNode* node) {
    if (node == nullptr) return;
    node->setVisible(true);
    node->setTouchChainEnabled(true);
    node->onShow();
}

inline void hideChainNode(TouchChainNode* node) {
    if (node == nullptr) return;
    node->setVisible(false);
    node->setTouchChainEnabled(false);
    node->onHide();
}
