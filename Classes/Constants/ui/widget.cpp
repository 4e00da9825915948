/*
 * Finds widgets by name through the engine's own search and tells whether a touch lands on one,
 * turning away null arguments and hidden widgets or ancestors before testing any geometry.
 */
#include "Constants/ui/widget.h"

#include "core/Touch.h"
#include "ui/Widget.h"

engine::Widget* ui_get_child_widget(engine::Widget* root, const std::string& name) {
    return engine::seekWidgetByName(root, name);
}

bool ui_is_clicked(engine::Widget* widget, const engine::Touch* touch) {
    if (widget == nullptr || touch == nullptr) return false;
    if (!widget->isVisible() || !widget->isAncestorsVisible()) return false;
    const engine::Vec2 location = touch->getLocation();
    return widget->hitTest(location) && widget->isClippingParentContainsPoint(location);
}
