/*
 * Makes a list both a scene child and a chain node of its screen, then switches visibility and
 * touch together. Placing calls no onShow; only show() runs the hooks.
 */
#include "View/TouchChainList.h"

#include "View/TouchChainMiddleLayer.h"

namespace touch_chain_list {

void place(TouchChainMiddleLayer* screen, TouchChainNode* list, const engine::Size& size, int order) {
    if (screen == nullptr || list == nullptr) return;
    list->setAnchorPoint(engine::Vec2(0, 0));
    list->setPosition(engine::Vec2(0, 0));
    list->setContentSize(size);
    list->setTouchChainPriority(order);
    list->setVisible(true);
    list->setTouchChainEnabled(true);
    screen->addChild(list, order);
    screen->addTouchChainNode(list);
}

void show(TouchChainNode* list, bool shown) {
    if (list == nullptr) return;
    list->setVisible(shown);
    list->setTouchChainEnabled(shown);
    if (shown) {
        // Both flags are already set here, so a hook reading them finds the new state.
        list->onShow();
    } else {
        list->onHide();
    }
}

}  // namespace touch_chain_list
