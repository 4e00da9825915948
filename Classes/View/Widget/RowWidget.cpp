/*
 * Loads layouts as children placed at the origin and returns held ones to the widget pool.
 */
#include "View/Widget/RowWidget.h"

#include "View/UIPoolManager.h"
#include "ui/LayoutReader.h"

void RowWidget::recycleWidget(engine::Widget** slot) {
    if (slot == nullptr || *slot == nullptr) return;
    engine::Widget* widget = *slot;
    *slot = nullptr;
    // Pooled while the parent still holds it: detaching first could drop the last reference and
    // free the widget.
    UIPoolManager::getInstance()->recycleWidget(widget);
    widget->removeFromParent();
}

engine::Widget* RowWidget::addLayout(const std::string& name, engine::Node* parent) {
    engine::Widget* widget = engine::LayoutReader::load(name);
    if (widget == nullptr) return nullptr;
    widget->setAnchorPoint(engine::Vec2(0, 0));
    widget->setPosition(engine::Vec2(0, 0));
    (parent != nullptr ? parent : this)->addChild(widget);
    return widget;
}
