/*
 * Returns borrowed widgets to the pool manager, either one at a time through the caller's slot or
 * together in the destructor; the two classes differ in which pool call they use.
 */
#include "View/Widget/UIWidget.h"

#include <algorithm>

#include "View/UIPoolManager.h"

namespace {

// A widget handed back through its slot is no longer borrowed: dropping it
// from the list keeps the destructor from handing it back a second time.
void forget(std::vector<engine::Widget*>& borrowed, engine::Widget* widget) {
    borrowed.erase(std::remove(borrowed.begin(), borrowed.end(), widget), borrowed.end());
}

}  // namespace

UIWidget::~UIWidget() {
    // Swapping empties the member first, so the loop runs over a list that calls made during
    // recycling cannot change.
    std::vector<engine::Widget*> borrowed;
    borrowed.swap(poolWidgets);
    for (engine::Widget* widget : borrowed) {
        if (widget == nullptr) continue;
        UIPoolManager::getInstance()->recycleWidget(widget);
        widget->removeFromParent();
    }
}

void UIWidget::recycleWidget(engine::Widget** slot) {
    if (slot == nullptr || *slot == nullptr) return;
    engine::Widget* widget = *slot;
    *slot = nullptr;
    forget(poolWidgets, widget);
    // The pool gets the widget before it leaves its parent, whose reference keeps it alive until
    // then.
    UIPoolManager::getInstance()->recycleWidget(widget);
    widget->removeFromParent();
}

UIPoolWidget::~UIPoolWidget() {
    std::vector<engine::Widget*> borrowed;
    borrowed.swap(poolWidgets);
    for (engine::Widget* widget : borrowed) {
        if (widget == nullptr) continue;
        UIPoolManager::getInstance()->recyclePoolWidget(widget);
        widget->removeFromParent();
    }
}

// Clears the caller's pointer too, so a repeated call with the same slot does nothing.
void UIPoolWidget::recycleWidget(engine::Widget** slot) {
    if (slot == nullptr || *slot == nullptr) return;
    engine::Widget* widget = *slot;
    *slot = nullptr;
    forget(poolWidgets, widget);
    UIPoolManager::getInstance()->recyclePoolWidget(widget);
    widget->removeFromParent();
}
